/*
 * Drives the damage system frame by frame and checks what a hit leaves behind in life, animation,
 * sound, kills and weapon credit. A test lands hits with Hit, moves time on with Frames or
 * RunUntil, then reads the entity's components and the records kept by the test doubles. Hits take
 * effect when a frame runs, so the order of hits and frames decides the result. Frames of 0.25 s
 * and 0.125 s are exact in binary, which lets a test name the very frame in which a timer ends.
 */
#include "EnemyFixture.h"

#include "enemies/DamageSystem.h"
#include "enemies/EnemyLifeProgressLine.h"

#include <map>

namespace {

// The hero stands at z = -20, at least 24 units from the enemies of the life tests; only HeroHit
// puts enemies 1 and 2 units from him.
class Damage : public EnemyFixture {
protected:
    Damage() {
        gameData.enemies.emplace_back(EnemyType::Zombie, 2.0f, std::vector<std::string>{}, 10.0f, 5.0f);
        MakeHero({0.0f, 0.0f, -20.0f});
        Start(std::make_unique<DamageSystem>());
    }
    static wb::GameObject& ObjectOf(const wb::EcsEntity& entity) { return TransformOf(entity).Owner(); }
    // Null until the enemy has a line object, so tests that dereference the result must first land
    // a hit or attach a line of their own.
    static EnemyLifeProgressLine* LifeLine(const wb::EcsEntity& enemy) {
        wb::GameObject* line = enemy.Get<DamagableTag>().lifeLineUI.Get();
        return line ? line->GetComponent<EnemyLifeProgressLine>() : nullptr;
    }
};

TEST_F(Damage, AHitTakesLifeAndShowsTheLifeLineTheNextOneKills) {
    const wb::EcsEntity enemy = MakeEnemy({4.0f, 0.0f, 6.0f}, 10.0f);
    Hit(enemy, 4.0f);
    Frames(1, 0.25f);
    EXPECT_EQ(enemy.Get<DamagableTag>().Life, 6.0f);
    EXPECT_EQ(sound.calls, (std::vector<FakeSound::Call>{{SoundId::ZombieDie1, 3, false}}));
    ASSERT_NE(LifeLine(enemy), nullptr);
    EXPECT_FLOAT_EQ(LifeLine(enemy)->Share(), 0.6f);
    EXPECT_TRUE(LifeLine(enemy)->Owner().ActiveSelf());
    EXPECT_FALSE(enemy.Has<DyingEnemyTag>());

    // Exactly the life that is left: 6 - 6 = 0 already counts as a death.
    Hit(enemy, 6.0f);
    Frames(1, 0.25f);
    EXPECT_EQ(player.kills, 1);
    ASSERT_TRUE(enemy.Has<DyingEnemyTag>());
    EXPECT_EQ(enemy.Get<DyingEnemyTag>().Ani, DamageSystem::LYING)
        << "the death starts in the frame of the hit";
    EXPECT_GE(AnimatorOf(enemy).GetInteger("die"), 1);
    EXPECT_EQ(ObjectOf(enemy).GetComponent<wb::Rigidbody>(), nullptr);
    EXPECT_EQ(ObjectOf(enemy).GetComponent<wb::Collider>(), nullptr);
    EXPECT_FALSE(LifeLine(enemy)->Owner().ActiveSelf()) << "the dead show no life line";

    // The entity outlives its death while the body lies, so a further hit can still be aimed at it
    // and has to be ignored.
    Hit(enemy, 50.0f);
    Frames(1, 0.25f);
    EXPECT_EQ(player.kills, 1) << "the dead are not struck again";
}

TEST_F(Damage, TheLifeLineHidesTwoSecondsAfterTheLastHit) {
    const wb::EcsEntity enemy = MakeEnemy({4.0f, 0.0f, 6.0f}, 10.0f);
    Hit(enemy, 1.0f);
    Frames(1, 0.25f);
    wb::GameObject& line = LifeLine(enemy)->Owner();
    // Seven frames make 1.75 s since the hit and the eighth makes exactly 2.0 s, so the line hides
    // on reaching two seconds, not a frame later.
    for (int i = 0; i < 7; ++i)
        Frames(1, 0.25f);
    EXPECT_TRUE(line.ActiveSelf());
    Frames(1, 0.25f);
    EXPECT_FALSE(line.ActiveSelf());
}

TEST_F(Damage, AnEnemyCarryingItsOwnAlwaysShownLineKeepsItShownUntilItDies) {
    const wb::EcsEntity enemy = MakeEnemy({4.0f, 0.0f, 6.0f}, 10.0f);
    wb::GameObject& own = engine.CreateObject("LifeLine", &TransformOf(enemy));
    wb::GameObject& fill = engine.CreateObject("Fill", &own.GetTransform());
    fill.GetTransform().SetLocalScale({2.0f, 0.2f, 0.3f});
    auto& line = own.AddComponent<EnemyLifeProgressLine>();
    line.fill = &fill.GetTransform();
    line.alwaysShown = true;
    Frames(1, 0.25f);

    // 2.5 of 10 leaves a share of 0.75: the width goes from 2.0 to 1.5 and the centre moves by
    // half of the lost 0.5, to -0.25. The left end stays at -1.0.
    Hit(enemy, 2.5f);
    Frames(1, 0.25f);
    EXPECT_EQ(LifeLine(enemy), &line) << "no second line is made";
    EXPECT_FLOAT_EQ(fill.GetTransform().LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(fill.GetTransform().LocalPosition().x, -0.25f) << "shrinks towards its left end";
    // Three seconds, well past the two after which an ordinary line hides.
    for (int i = 0; i < 12; ++i)
        Frames(1, 0.25f);
    EXPECT_TRUE(own.ActiveSelf()) << "not hidden by time";

    Hit(enemy, 10.0f);
    Frames(1, 0.25f);
    EXPECT_FALSE(own.ActiveSelf());
}

TEST_F(Damage, AKilledZombieDropsItsBonusAfterFourSecondsAndIsGoneTwoSecondsLater) {
    const float dt = 1.0f / 60.0f;
    const wb::EcsEntity enemy = MakeEnemy({4.0f, 0.0f, 6.0f}, 10.0f);
    // Lifted 0.3 off the ground, so the check of the bonus position can tell the ground point from
    // the body's own.
    TransformOf(enemy).SetPosition({4.0f, 0.3f, 6.0f});
    wb::GameObject& body = ObjectOf(enemy);
    Hit(enemy, 20.0f);
    Frames(1, dt);
    const float killed = Now();

    const float dropped = RunUntil([&] { return !factory.bonuses.empty(); }, 10.0f, dt);
    EXPECT_GT(dropped - killed, DamageSystem::LYING_TIME);
    // Two frames of slack cover the step that crosses the limit and the rounding of summed 1/60 s
    // steps, which are not exact in binary.
    EXPECT_LE(dropped - killed, DamageSystem::LYING_TIME + 2.0f * dt);
    ASSERT_EQ(factory.bonuses.size(), 1u);
    EXPECT_EQ(factory.bonuses[0], glm::vec3(4.0f, 0.0f, 6.0f)) << "on the ground under the body";

    // The plain reference dangles once the object is destroyed, so the wait goes through a handle,
    // which reads null from then on.
    const wb::Handle<wb::GameObject> handle(&body);
    const float gone = RunUntil([&] { return !handle.Get(); }, 10.0f, dt);
    EXPECT_GT(gone - dropped, DamageSystem::SINKING_TIME);
    EXPECT_LE(gone - dropped, DamageSystem::SINKING_TIME + 2.0f * dt);
    EXPECT_FALSE(enemy.IsAlive());
    EXPECT_EQ(factory.bonuses.size(), 1u);
}

TEST_F(Damage, TwoHitsOnOneEnemyInAFrameCountOnceWithTheLastDamageAndItsWeapon) {
    const wb::EcsEntity enemy = MakeEnemy({4.0f, 0.0f, 6.0f}, 10.0f);
    Hit(enemy, 3.0f, DamageSource::FromGun(GunType::Pistol));
    Hit(enemy, 2.0f, DamageSource::FromGun(GunType::Shotgun));
    Frames(1, 0.25f);
    // The later hit replaces the earlier one instead of adding to it: 10 - 2 = 8, not 5, and the
    // pistol gets no entry at all.
    EXPECT_EQ(enemy.Get<DamagableTag>().Life, 8.0f);
    EXPECT_EQ(player.weaponDamage, (std::map<GunType, float>{{GunType::Shotgun, 2.0f}}));
}

TEST_F(Damage, EachWeaponIsCreditedWithTheLifeItTookAndTheKillingBlowsSparePowerWithNothing) {
    const DamageSource pistol = DamageSource::FromGun(GunType::Pistol);
    const DamageSource rocket = DamageSource::FromGun(GunType::Rocket);
    const wb::EcsEntity a = MakeEnemy({4.0f, 0.0f, 6.0f}, 10.0f);
    const wb::EcsEntity b = MakeEnemy({-4.0f, 0.0f, 6.0f}, 25.0f);
    const wb::EcsEntity c = MakeEnemy({0.0f, 0.0f, 8.0f}, 7.0f);
    struct Shot {
        wb::EcsEntity target;
        float power;
        DamageSource source;
    };
    // A rocket finishes off two zombies the pistol started on; the pistol alone takes the third.
    for (const Shot& shot : {Shot{a, 4.0f, pistol}, Shot{b, 4.0f, pistol}, Shot{a, 60.0f, rocket},
                             Shot{b, 60.0f, rocket}, Shot{c, 4.0f, pistol}, Shot{c, 4.0f, pistol}}) {
        Hit(shot.target, shot.power, shot.source);
        // A frame after each shot keeps hits on the same enemy apart; two within one frame would
        // count as one.
        Frames(1, 0.25f);
    }
    ASSERT_EQ(player.kills, 3);
    // Credit is capped by the life left. The rocket's 60 takes 10 - 4 = 6 from the first zombie
    // and 25 - 4 = 21 from the second, and the pistol's last 4 takes only 3 from the third. That
    // makes 15 and 27, together 42.
    EXPECT_EQ(player.weaponDamage[GunType::Pistol], 4.0f + 4.0f + 4.0f + 3.0f);
    EXPECT_EQ(player.weaponDamage[GunType::Rocket], 6.0f + 21.0f);
    EXPECT_EQ(player.weaponDamage[GunType::Pistol] + player.weaponDamage[GunType::Rocket],
              10.0f + 25.0f + 7.0f)
        << "together the weapons dealt exactly the life of the killed";

    const wb::EcsEntity d = MakeEnemy({0.0f, 0.0f, 4.0f}, 10.0f);
    // The source settles the credit, not the damage: both hits on this enemy count, 10 - 3 - 3 =
    // 4, yet no weapon entry is added.
    Hit(d, 3.0f, DamageSource::FromEnemy(EnemyType::ShootZombie));
    Frames(1, 0.25f);
    Hit(d, 3.0f);
    Frames(1, 0.25f);
    Hit(hero, 5.0f, DamageSource::FromEnemy(EnemyType::Zombie));
    Frames(1, 0.25f);
    EXPECT_EQ(d.Get<DamagableTag>().Life, 4.0f);
    EXPECT_EQ(player.weaponDamage.size(), 2u) << "hits from no weapon of the hero credit none";
}

// One row of the table. The name becomes the suffix of the test's name, so it must be unique and
// made of letters and digits; an empty call list expects silence.
struct HitSoundCase {
    const char* name;
    EnemyType type;
    float damage;
    std::vector<FakeSound::Call> calls;
};

class HitSounds : public Damage, public ::testing::WithParamInterface<HitSoundCase> {};

TEST_P(HitSounds, PlayTheKindsSound) {
    const HitSoundCase& c = GetParam();
    // Life is 10 in every row, so a damage of 1 hurts and 20 kills.
    Hit(MakeEnemy({4.0f, 0.0f, 6.0f}, 10.0f, 5.0f, c.type), c.damage);
    Frames(1, 0.25f);
    EXPECT_EQ(sound.calls, c.calls);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HitSounds,
    ::testing::Values(
        HitSoundCase{"DogHurt", EnemyType::DogZombie, 1.0f, {{SoundId::DogDie1, 3, false}}},
        HitSoundCase{"FatKilled", EnemyType::FatZombie, 20.0f, {{SoundId::EnemyFatDie1, 2, false}}},
        HitSoundCase{
            "CrawlerHurt", EnemyType::CrawlingZombie, 1.0f, {{SoundId::CrawlingZombieDie1, 3, false}}},
        HitSoundCase{
            "CrawlerKilled", EnemyType::CrawlingZombie, 20.0f, {{SoundId::CrawlingZombieDie4, 1, false}}},
        HitSoundCase{"GhostKilled", EnemyType::GhostZombie, 20.0f, {{SoundId::GhostDie1, 1, false}}},
        HitSoundCase{"ShooterIsSilent", EnemyType::ShootZombie, 20.0f, {}},
        HitSoundCase{"BossHurtIsSilent", EnemyType::Boss1, 1.0f, {}},
        HitSoundCase{"BossKilled", EnemyType::Boss1, 20.0f, {{SoundId::BossDie1, 1, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

/// Frames of 0.125 s: the reaction's 0.25 s pass in exactly two frames after the hit's.
class HeroHit : public Damage {
protected:
    static constexpr float DT = 0.125f;
};

TEST_F(HeroHit, AFatalHitStopsTheBattleAQuarterSecondLater) {
    player.life.SetValue(10.0f);
    const wb::EcsEntity chaser = MakeEnemy({1.0f, 0.0f, -20.0f});
    const wb::EcsEntity dead = MakeEnemy({2.0f, 0.0f, -20.0f});
    dead.Add<DyingEnemyTag>().Ani = DamageSystem::LYING;
    AnimatorOf(chaser).SetBool("move", true);
    AnimatorOf(dead).SetInteger("die", 2);

    // 25 against a life of 10: the player's life stops at 0 and the result turns to Lose inside
    // the damage call, while the battle itself stops only when the flinch ends.
    Hit(hero, 25.0f);
    Frames(1, DT);
    EXPECT_EQ(player.damages, std::vector<float>{25.0f});
    EXPECT_EQ(player.LevelResultState().Value(), LevelResultState::Lose) << "the outcome comes at once";
    EXPECT_EQ(sound.calls, (std::vector<FakeSound::Call>{{SoundId::MainPersDie, 1, true}}));
    EXPECT_TRUE(hero.Get<MainPersPlaceComponent>().DamagedNow);
    EXPECT_GE(heroAnimator->GetInteger("damage"), 1);
    EXPECT_LE(heroAnimator->GetInteger("damage"), 3);

    Frames(1, DT);
    EXPECT_EQ(startup.deaths, 0);
    EXPECT_FALSE(hero.Has<DyingEnemyTag>());

    Frames(1, DT);
    EXPECT_EQ(startup.deaths, 1);
    EXPECT_TRUE(hero.Has<DyingEnemyTag>());
    EXPECT_EQ(heroAnimator->CurrentState(), DamageSystem::HERO_DEATH_STATE);
    EXPECT_EQ(heroAnimator->GetInteger("damage"), 0);
    EXPECT_EQ(TransformOf(hero).Owner().GetComponent<wb::Rigidbody>(), nullptr);
    EXPECT_FALSE(AnimatorOf(chaser).GetBool("move")) << "every living enemy stands idle";
    EXPECT_EQ(AnimatorOf(dead).GetInteger("die"), 2) << "the dead keep falling";

    Hit(hero, 5.0f);
    // 1.25 s, long enough for another flinch to run out and report a second death if the hit had
    // counted.
    Frames(10, DT);
    EXPECT_EQ(player.damages.size(), 1u) << "a dead hero is not struck";
    EXPECT_EQ(startup.deaths, 1);
}

TEST_F(HeroHit, ASecondHitWithinTheFlinchEndsWithTheFirstReaction) {
    Hit(hero, 5.0f);
    Frames(1, DT);
    // This hit comes 0.125 s into the first flinch, so a timer of its own would end one frame
    // after the first one's.
    Hit(hero, 5.0f);
    Frames(1, DT);
    EXPECT_EQ(player.damages.size(), 2u);
    EXPECT_GT(heroAnimator->GetInteger("damage"), 0);
    Frames(1, DT); // 0.25 s after the first hit
    EXPECT_EQ(heroAnimator->GetInteger("damage"), 0);
    // A mark outside the flinch values 1 to 3: a reaction still pending would reset it to 0 within
    // these four frames, which last 0.5 s.
    heroAnimator->SetInteger("damage", 7);
    Frames(4, DT);
    EXPECT_EQ(heroAnimator->GetInteger("damage"), 7) << "the second reaction ended with the first";
    EXPECT_EQ(startup.deaths, 0);
    EXPECT_FALSE(hero.Has<DyingEnemyTag>());
}

} // namespace
