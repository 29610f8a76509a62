/*
 * Plays the pistol, shotgun and burst systems frame by frame against spawned enemies and checks
 * when they hit, whom they pick and with how much power. A test gives the hero a gun through
 * playerData, starts the system, then either gathers hit times with HitTimes or steps Frame itself
 * until Now passes a limit. The gun's recharge time sets the rhythm, and a turn of about 0.2 s
 * towards the target comes before the shot. Some tests also call the targeting methods directly,
 * without waiting for a shot.
 */
#include "WeaponsFixture.h"
#include "weapons/PlayerShootingBurstSystem.h"
#include "weapons/PlayerShootingShotgunSystem.h"

#include <cmath>

namespace {

using ::testing::_;
using ::testing::Ref;

class PistolFixture : public WeaponsFixture {
protected:
    // The gun is owned before the system starts, with a power of 10 and a range that a test can
    // narrow. The returned reference lets a test call the targeting methods on the running system.
    PlayerShootingPistolSystem& StartPistol(float rechargeTime, float damageDistance = 25.0f) {
        playerData.Own(GunType::Pistol, rechargeTime, 10.0f, damageDistance);
        auto pistol = std::make_unique<PlayerShootingPistolSystem>();
        // Taken before the move, which empties the pointer but leaves the system itself where it
        // is.
        PlayerShootingPistolSystem& ref = *pistol;
        Start(std::move(pistol));
        return ref;
    }
};

// The first shot needs 1.0 s of recharge and 0.2 s of turn, so it falls at 1.2 s. The next ones
// come at 2.2 and 3.2 s: the recharge runs on during the turn, or they would be 1.2 s apart.
TEST_F(PistolFixture, FiresATurnAfterTheRechargeAndThenOncePerRechargeTime) {
    const wb::EcsEntity enemy = SpawnEnemy({0.0f, 0.0f, 10.0f});
    StartPistol(1.0f);
    // 3.5 s ends before a fourth shot, due at 4.2 s, could change the count.
    const std::vector<float> shots = HitTimes(enemy, 3.5f);
    ASSERT_EQ(shots.size(), 3u);
    // Recharge and turn each end within a frame of their time.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(shots[i], 1.2f + static_cast<float>(i), 2.0f * FRAME) << "shot " << i;
    EXPECT_EQ(sound.played.front(), (RecordingSoundBase::Call{SoundId::PistolShot1, 3}));
}

// With 0.1 s of recharge against 0.2 s of turn, the next recharge is over before the turn can end
// in a shot. The timer is checked too, because a pistol that never started would also give no
// hits.
TEST_F(PistolFixture, ARechargeShorterThanTheTurnKeepsTurningAndNeverFires) {
    const wb::EcsEntity enemy = SpawnEnemy({0.0f, 0.0f, 10.0f});
    StartPistol(0.1f);
    EXPECT_TRUE(HitTimes(enemy, 3.0f).empty());
    EXPECT_GT(hero.Get<MainPersWeaponComponent>().ShootingControlTimer, 0.0f) << "the guns hold the facing";
}

TEST_F(PistolFixture, ARechargeAsLongAsTheTurnFiresEveryTurn) {
    const wb::EcsEntity enemy = SpawnEnemy({0.0f, 0.0f, 10.0f});
    StartPistol(0.2f);
    // The first shot is due near 0.4 s and the others 0.2 s apart, which makes about nine by 2.0
    // s. Asking for eight leaves room for frames that end late.
    const std::vector<float> shots = HitTimes(enemy, 2.05f);
    ASSERT_GE(shots.size(), 8u);
    for (std::size_t i = 1; i < shots.size(); ++i)
        EXPECT_NEAR(shots[i] - shots[i - 1], 0.2f, FRAME);
}

TEST_F(PistolFixture, TurnsTheHeroTowardTheTargetBeforeTheShot) {
    SpawnEnemy({0.0f, 0.0f, 10.0f}); // bearing 90°
    StartPistol(1.0f);
    // 1.1 s is halfway through the turn, which runs from 1.0 to 1.2 s, so the direction must lie
    // strictly between 0° and 90°.
    while (Now() < 1.1f)
        Frame();
    const float midTurn = hero.Get<MainPersAnimatorComponent>().TopDir;
    EXPECT_GT(midTurn, 0.0f);
    EXPECT_LT(midTurn, 90.0f);
    while (Now() < 1.25f)
        Frame();
    EXPECT_NEAR(hero.Get<MainPersAnimatorComponent>().TopDir, 90.0f, 10.0f);
}

TEST_F(PistolFixture, TargetsTheNearestEnemyInRangeAndTheFirstOfEquals) {
    // The range is cut to 10 so that enemies at 10 and 10.01 fall on either side of its edge.
    PlayerShootingPistolSystem& pistol = StartPistol(1.0f, 10.0f);
    Frame(); // fetches the gun
    // Spawning moves the records, so the hero's is fetched at every query.
    const auto nearest = [&] { return pistol.FindNearestEnemy(hero.Get<MovableModelComponent>()); };
    EXPECT_EQ(nearest(), nullptr) << "no enemy";

    const wb::EcsEntity beyond = SpawnEnemy({10.01f, 0.0f, 0.0f});
    EXPECT_EQ(nearest(), nullptr) << "a little beyond the range";
    const wb::EcsEntity atRange = SpawnEnemy({0.0f, 0.0f, -10.0f});
    EXPECT_EQ(nearest(), atRange.Get<MovableModelComponent>().Transform.Get()) << "exactly at the range";
    // This enemy and the next are both 6 away, nearer than the one at 10. The tie goes to the one
    // spawned first.
    const wb::EcsEntity first = SpawnEnemy({6.0f, 0.0f, 0.0f});
    SpawnEnemy({0.0f, 0.0f, 6.0f});
    EXPECT_EQ(nearest(), first.Get<MovableModelComponent>().Transform.Get());

    // The dying enemy stays in the world at the same distance, so only its tag can make the search
    // pass it over.
    first.Add<DyingEnemyTag>();
    EXPECT_NE(nearest(), first.Get<MovableModelComponent>().Transform.Get()) << "the dying are not targets";
    (void)beyond;
}

TEST_F(PistolFixture, GroupCentreIsTheMeanOfTheEnemiesInRange) {
    PlayerShootingPistolSystem& pistol = StartPistol(1.0f, 25.0f);
    Frame();
    EXPECT_EQ(pistol.FindGroupEnemiesCenterPos(glm::vec3(0.0f)), glm::vec3(0.0f)) << "none: the origin";
    // With a range of 25 only 10 and 20 count, giving a mean of 15. If the enemy at 30 were
    // included, the mean would be 20.
    for (float z : {10.0f, 20.0f, 30.0f})
        SpawnEnemy({0.0f, 0.0f, z});
    const glm::vec3 centre = pistol.FindGroupEnemiesCenterPos(glm::vec3(0.0f));
    EXPECT_NEAR(centre.z, 15.0f, 1e-5f);
    EXPECT_EQ(centre.x, 0.0f);
}

TEST_F(PistolFixture, TheShotAsksTheFactoryForItsEffectsAtTheTarget) {
    WeaponElements pistolModel;
    pistolModel.GunType = GunType::Pistol;
    pistolModel.ShellLocators.resize(2);
    WeaponElements uziModel;
    uziModel.GunType = GunType::Uzi;
    // The Uzi entry comes first and has no shell locators. The factory must receive the entry with
    // two, so the system has to choose by gun type and not by position.
    hero.Get<MainPersWeaponComponent>().WeaponElements = {uziModel, pistolModel};
    SpawnEnemy({0.0f, 0.0f, 10.0f});
    StartPistol(1.0f);
    const PlayerGunInfo& gun = *playerData.GetGunData(GunType::Pistol);
    // Ref compares addresses: the factory must be handed the very record that playerData holds,
    // not an equal copy.
    EXPECT_CALL(factory, CreateBulletFor(&world, Ref(gun),
                                         testing::Field(&WeaponElements::ShellLocators, testing::SizeIs(2)),
                                         glm::vec3(0.0f, 0.0f, 10.0f), std::string("Enemy")))
        .Times(1);
    // 1.5 s takes in the shot at 1.2 s but not the one at 2.2 s, which would break the single
    // expected call.
    while (Now() < 1.5f)
        Frame();
}

TEST_F(PistolFixture, AGunNotOwnedDoesNothing) {
    const wb::EcsEntity enemy = SpawnEnemy({0.0f, 0.0f, 5.0f});
    playerData.Own(GunType::Pistol, 0.5f, 10.0f, 25.0f);
    // The hero owns a pistol while the shotgun's system runs. The enemy at 5 is well within reach
    // and 2 s is long enough to fire, so only the missing shotgun keeps it silent.
    Start(std::make_unique<PlayerShootingShotgunSystem>());
    EXPECT_TRUE(HitTimes(enemy, 2.0f).empty());
}

class ShotgunFixture : public WeaponsFixture {};

// The aim is at 180°, where bearings jump to -180°. The enemy at -170° is 10° away, yet a plain
// subtraction gives 350°, so the difference has to be wrapped. The enemy at 140° is 40° off the
// aim, and the one at 175° stands 30 away, past the limit of 25.
TEST_F(ShotgunFixture, TheConeSpansTheSeamBehindTheHero) {
    playerData.Own(GunType::Shotgun, 1.0f, 20.0f, 25.0f);
    auto shotgun = std::make_unique<PlayerShootingShotgunSystem>();
    PlayerShootingShotgunSystem& gun = *shotgun;
    Start(std::move(shotgun));
    // Bearings are in degrees, with 0° along +x and 90° along +z.
    const auto at = [this](float bearing, float dist) {
        const float rad = bearing * 0.017453292f;
        return SpawnEnemy({dist * std::cos(rad), 0.0f, dist * std::sin(rad)});
    };
    const wb::EcsEntity target = at(180.0f, 10.0f);
    const wb::EcsEntity above = at(170.0f, 12.0f);
    const wb::EcsEntity below = at(-170.0f, 8.0f);
    const wb::EcsEntity wide = at(140.0f, 10.0f);
    const wb::EcsEntity far = at(175.0f, 30.0f);

    std::vector<wb::GameObject*> cone;
    gun.CollectCone(glm::vec3(0.0f), glm::vec3(-10.0f, 0.0f, 0.0f), 25.0f, cone);
    const auto objectOf = [](const wb::EcsEntity& e) {
        return &e.Get<MovableModelComponent>().Transform.Get()->Owner();
    };
    // ElementsAre also checks the order: the target, then the others as they were spawned.
    EXPECT_THAT(cone, testing::ElementsAre(objectOf(target), objectOf(above), objectOf(below)));

    // The same cone in play: one hit each on the three, none on the others.
    const std::vector<wb::EcsEntity> enemies = {target, above, below, wide, far};
    std::vector<std::vector<float>> hits(enemies.size());
    // The limit of 1.3 s leaves time for one shot only. Each hit is appended, so a second hit on
    // an enemy would show up as a longer list.
    while (Now() < 1.3f) {
        Frame();
        for (std::size_t i = 0; i < enemies.size(); ++i)
            if (const float power = HitPower(enemies[i]); power > 0.0f) {
                hits[i].push_back(power);
                EXPECT_EQ(HitSource(enemies[i]), DamageSource::FromGun(GunType::Shotgun));
            }
    }
    const std::vector<float> one = {20.0f};
    EXPECT_EQ(hits, (std::vector<std::vector<float>>{one, one, one, {}, {}}));
}

TEST_F(ShotgunFixture, PistolAndShotgunOnOneEnemyInOneFrameLeaveTheShotgunsPower) {
    const wb::EcsEntity enemy = SpawnEnemy({0.0f, 0.0f, 10.0f});
    playerData.Own(GunType::Pistol, 1.0f, 10.0f, 25.0f);
    playerData.Own(GunType::Shotgun, 1.0f, 35.0f, 25.0f);
    // Equal recharge times bring both shots into the same frame, with the shotgun started second.
    // The enemy ends up with 35, neither the pistol's 10 nor the sum of 45.
    Start(std::make_unique<PlayerShootingPistolSystem>(), std::make_unique<PlayerShootingShotgunSystem>());
    float power = 0.0f;
    while (power == 0.0f && Now() < 2.0f) {
        Frame();
        power = HitPower(enemy);
    }
    EXPECT_EQ(power, 35.0f);
}

class BurstFixture : public WeaponsFixture {
protected:
    /// Owns a gun of the type; its first burst starts about 0.45 s later.
    void StartBurst(std::unique_ptr<PlayerShootingBurstSystem> gun) {
        // The type is read before the move below empties the pointer. The 0.25 s of recharge plus
        // the 0.2 s turn give the 0.45 s.
        playerData.Own(gun->GetGunType(), 0.25f, 5.0f, 25.0f);
        system = gun.get();
        Start(std::move(gun));
    }
    PlayerShootingBurstSystem* system = nullptr;
};

TEST_F(BurstFixture, SixShotsATenthApartWithTheShotFlagResetAfterAQuarter) {
    const wb::EcsEntity enemy = SpawnEnemy({0.0f, 0.0f, 10.0f});
    StartBurst(std::make_unique<PlayerShootingUziSystem>());
    // Fire one turn, then take the gun away so no second burst starts.
    std::vector<float> shots;
    // The flag is sampled in every frame because the moments to look at are counted from the first
    // shot, which is known only afterwards.
    std::vector<std::pair<float, bool>> flag;
    while (Now() < 1.5f) {
        Frame();
        if (HitPower(enemy) > 0.0f) {
            shots.push_back(Now());
            // The replacement has a recharge of 100 s, which holds back the next burst. The burst
            // under way must still fire its remaining shots.
            playerData.Own(GunType::Uzi, 100.0f, 5.0f, 25.0f);
        }
        flag.emplace_back(Now(), heroAnimator->GetBool("shot"));
    }
    ASSERT_EQ(shots.size(), 6u);
    for (int i = 1; i < 6; ++i)
        EXPECT_NEAR(shots[i] - shots[0], 0.1f * static_cast<float>(i), FRAME) << "shot " << i;

    // Reads the first sample taken at or after dt from the first shot, or false if the recording
    // ended earlier.
    const auto flagAt = [&](float dt) {
        for (const auto& [t, on] : flag)
            if (t >= shots[0] + dt)
                return on;
        return false;
    };
    // The shot at 0.2 s would keep the flag up until 0.45 s if it had a reset of its own, but the
    // first shot's reset at 0.25 s clears it. The last shot comes at 0.5 s, so by 0.85 s its
    // quarter second is over too.
    EXPECT_TRUE(flagAt(0.2f));
    EXPECT_FALSE(flagAt(0.27f)) << "the first reset ends every pending one";
    EXPECT_TRUE(flagAt(0.31f)) << "set again by the shot at 0.3 s";
    EXPECT_FALSE(flagAt(0.85f));

    EXPECT_EQ(sound.stopped, (std::vector<RecordingSoundBase::Call>{{SoundId::Uzi1, 4}})) << "once per burst";
    ASSERT_FALSE(sound.played.empty());
    // The first sound may be any id from Uzi1 to Uzi4, so it is checked as a range of enum values,
    // while the stop is expected for Uzi1.
    EXPECT_GE(static_cast<int>(sound.played.front().sound), static_cast<int>(SoundId::Uzi1));
    EXPECT_LE(static_cast<int>(sound.played.front().sound), static_cast<int>(SoundId::Uzi4));
}

TEST_F(BurstFixture, ABurstRunsToItsEndWhileTheSystemIsSwitchedOff) {
    const wb::EcsEntity enemy = SpawnEnemy({0.0f, 0.0f, 10.0f});
    systems->Add(std::make_unique<PlayerShootingAutomatSystem>(), "PlayerShootingSystem4");
    playerData.Own(GunType::Automat, 0.25f, 5.0f, 25.0f);
    StartWithServices();
    int hits = 0;
    while (Now() < 1.5f) {
        Frame();
        // hits grows only when there was a hit, since && skips the increment otherwise. The system
        // is thus switched off once, at the first shot, and the other five must still come; the
        // name has to match the one given to Add.
        if (HitPower(enemy) > 0.0f && ++hits == 1)
            systems->SetRunSystemState(systems->GetNamedRunSystem("PlayerShootingSystem4"), false);
    }
    EXPECT_EQ(hits, 6);
}

} // namespace
