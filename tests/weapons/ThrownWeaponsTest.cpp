/*
 * Runs the dynamite, rocket and boomerang systems on objects built by the mock factory's default
 * actions, and checks their timing, flight, damage, scale and removal. A weapon system asks the
 * factory for an object, a Make method builds it with filled providers, and the conversion system
 * makes it an entity that the weapon system then drives. Destroy leads to Remove, which takes away
 * entity, map entry and object and notes the time. Tests place the hero and own the gun before
 * starting the system, then follow the objects through the handles kept in the fixture.
 */
#include "WeaponsFixture.h"
#include "base/Constants.h"
#include "base/Providers.h"
#include "platform/core/MathUtil.h"
#include "platform/ecs/ConvertToEntity.h"
#include "platform/ecs/EcsConversionSystem.h"
#include "weapons/PlayerShootingBombSystem.h"
#include "weapons/PlayerShootingBoomerangSystem.h"
#include "weapons/PlayerShootingRocketSystem.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace {

using ::testing::_;

/// The hero's dynamite, rocket and boomerang, with a factory that builds their objects as the real
/// one does (providers overwritten before the object becomes an entity at its start) and removes
/// them with their entities.
class ThrownFixture : public WeaponsFixture {
protected:
    using Gun = std::shared_ptr<const PlayerGunInfo>;

    // The behaviour is set with ON_CALL, so a test that adds EXPECT_CALL without an action of its
    // own still gets real objects built.
    ThrownFixture() {
        ON_CALL(factory, CreateBomb).WillByDefault([this](const glm::vec3& pos, Gun gun) {
            return MakeBomb(pos, std::move(gun));
        });
        ON_CALL(factory, CreateRocket)
            .WillByDefault([this](Gun gun, const glm::vec3& from, const glm::vec3& to) {
                return MakeRocket(std::move(gun), from, to);
            });
        ON_CALL(factory, CreateBoomerang).WillByDefault([this](Gun gun, wb::Transform* hero) {
            return MakeBoomerang(std::move(gun), hero);
        });
        ON_CALL(factory, Destroy).WillByDefault([this](wb::GameObject* obj) { Remove(obj); });
    }

    /// Gives the hero a gun of level `level` whose designer record has these values.
    PlayerGunInfo& OwnGun(GunType type, float rechargeTime, float radius, float radiusKoeff = 0.75f,
                          int level = 1) {
        GunDataFields fields;
        fields.gunType = type;
        fields.rechargeTime = rechargeTime;
        fields.damagePower = 40.0f;
        fields.damageDistance = 20.0f;
        fields.damageRadius = radius;
        fields.damageRadiusKoeff = radiusKoeff;
        // The same record goes into the game's gun list and into the player's own gun.
        gameData.guns.emplace_back(fields);
        PlayerGunInfo& gun = playerData.Own(fields);
        // The level must be one that LevelUp can reach, as the loop has no other way out. A gun
        // already at that level is left alone.
        while (gun.GunLevel() < level)
            gun.LevelUp();
        return gun;
    }

    /// Runs the conversion of created objects and then the weapon system, as the battle's group does.
    template <class S> void StartWeapon() {
        // An object created by the weapon system in one frame is converted in the next, ahead of
        // the weapon's own turn.
        Start(std::make_unique<wb::EcsConversionSystem>(), std::make_unique<S>());
    }

    void SetHeroPosition(const glm::vec3& pos) { TransformOf(hero).SetPosition(pos); }
    // Gives an empty entity for null or for an object not converted yet, so callers check IsAlive
    // or wait a frame first.
    wb::EcsEntity EntityOf(const wb::GameObject* obj) {
        wb::MapObjToEnt& map = engine.Module<wb::EcsConversion>().Map();
        return obj && map.ContainsKey(obj) ? map.Get(obj) : wb::EcsEntity{};
    }

    wb::GameObject* MakeBomb(const glm::vec3& pos, Gun gun) {
        wb::GameObject& obj = MakeObject("Bomb", pos);
        wb::GameObject& dynamite = engine.CreateObject("Dynamite", &obj.GetTransform());
        wb::GameObject& explosion = engine.CreateObject("Explosion", &obj.GetTransform());
        // The effect starts hidden, so a test can take its becoming active as the sign of the
        // blast.
        explosion.SetActive(false);
        obj.AddComponent<BombTagProvider>().value = {std::move(gun), BombState::Idle, Constants::BOMB_TIMER,
                                                     &dynamite.GetTransform(), &explosion.GetTransform()};
        obj.AddComponent<DoDamageTagProvider>();
        // The drop time is noted here, at creation, one frame before the bomb is an entity.
        bombs.push_back({&obj, &explosion, Now()});
        return &obj;
    }

    wb::GameObject* MakeRocket(Gun gun, const glm::vec3& from, const glm::vec3& to) {
        wb::GameObject& obj = MakeObject("Rocket", from);
        wb::GameObject& model = engine.CreateObject("Body", &obj.GetTransform());
        wb::GameObject& trace = engine.CreateObject("Trace", &obj.GetTransform());
        wb::GameObject& explosion = engine.CreateObject("Explosion", &obj.GetTransform());
        explosion.SetActive(false);
        obj.AddComponent<RocketTagProvider>().value = {std::move(gun), Constants::ROCKET_TIMER, to};
        RocketFlyPhases& flight = obj.AddComponent<RocketFlyPhasesProvider>().value;
        // The flight phases point to the child objects, which lets the system scale the model and
        // detach the explosion separately from the rocket.
        flight.rocketObj = &model;
        flight.flyTraceEffect = &trace;
        flight.explosionEffect = &explosion;
        // Only the latest rocket is remembered; a second launch replaces the handles of the first.
        rocket = {&obj, &model, &explosion};
        return &obj;
    }

    // The parameter hides the fixture's hero entity: here hero is the transform to circle, and it
    // must not be null because its position is read at once.
    wb::GameObject* MakeBoomerang(Gun gun, wb::Transform* hero) {
        wb::GameObject& obj = MakeObject("Boomerang", hero->Position());
        // A random angle, as the factory draws it; the system overwrites it.
        obj.AddComponent<BoomerangTagProvider>().value = {std::move(gun), hero, 0.0f, 1.234f, {}};
        boomerang = &obj;
        return &obj;
    }

    void Remove(wb::GameObject* obj) {
        wb::MapObjToEnt& map = engine.Module<wb::EcsConversion>().Map();
        // Null and unconverted objects are left alone and add nothing to removedAt, so its size
        // counts real removals.
        if (!obj || !map.ContainsKey(obj))
            return;
        removedAt.push_back(Now());
        // The entity is reached through the map, so it goes before its entry, and the object goes
        // last, while its address is still needed as the key.
        map.Get(obj).Destroy();
        map.Remove(obj);
        engine.Destroy(*obj);
    }

    // Handles are used instead of plain pointers because the tests ask about these objects after
    // their removal, when a handle reads as empty.
    struct Bomb {
        wb::Handle<wb::GameObject> object;
        wb::Handle<wb::GameObject> explosion;
        float droppedAt;
    };
    struct Rocket {
        wb::Handle<wb::GameObject> object;
        wb::Handle<wb::GameObject> model;
        wb::Handle<wb::GameObject> explosion;
    };
    std::vector<Bomb> bombs;
    Rocket rocket;
    wb::Handle<wb::GameObject> boomerang;
    std::vector<float> removedAt;

private:
    wb::GameObject& MakeObject(const char* name, const glm::vec3& pos) {
        wb::GameObject& obj = engine.CreateObject(name);
        obj.GetTransform().SetPosition(pos);
        // The base shared by bomb, rocket and boomerang: marked for conversion, with a movable
        // model that points to its own transform.
        obj.AddComponent<wb::ConvertToEntity>();
        obj.AddComponent<MovableModelComponentProvider>().value = {1.0f, &obj.GetTransform()};
        return obj;
    }
};

// Dynamite

TEST_F(ThrownFixture, BombsFallEveryRechargeExplodeFourSecondsLaterAndGoASecondAfter) {
    // The enemy stands 1 from the hero, well within the radius of 3.5, so each blast leaves a hit
    // whose time can be read.
    const wb::EcsEntity enemy = SpawnEnemy({1.0f, 0.0f, 0.0f});
    OwnGun(GunType::Dynamite, 3.0f, 3.5f);
    StartWeapon<PlayerShootingBombSystem>();
    // 11.5 s covers the blasts at 4, 7 and 10 s and the removals at 5, 8 and 11 s. The fourth
    // bomb, dropped at 9 s, is still burning, which is why four bombs give three blasts.
    const std::vector<float> blasts = HitTimes(enemy, 11.5f);

    ASSERT_EQ(bombs.size(), 4u) << "at 0, 3, 6 and 9 s";
    ASSERT_EQ(blasts.size(), 3u);
    ASSERT_EQ(removedAt.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const float dropped = 3.0f * static_cast<float>(i);
        // The first bomb falls in the first frame; each is an entity from the frame after.
        EXPECT_NEAR(bombs[i].droppedAt, dropped, 2.0f * FRAME) << "bomb " << i;
        // The allowance grows from two frames to four along the chain of drop, blast and removal,
        // as each stage can end a little late.
        EXPECT_NEAR(blasts[i], dropped + 4.0f, 3.0f * FRAME) << "bomb " << i;
        EXPECT_NEAR(removedAt[i], dropped + 5.0f, 4.0f * FRAME) << "bomb " << i;
        EXPECT_FALSE(bombs[i].object) << "bomb " << i;
    }
    EXPECT_EQ(sound.played.front(), (RecordingSoundBase::Call{SoundId::DynamiteFitil, 1}));
}

struct EdgeCase {
    const char* name;
    float distance;
    bool hit;
};

class BombEdge : public ThrownFixture, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(BombEdge, HitsAnEnemyWithinTheRadiusTheEdgeIncluded) {
    // 3.5 and its square are exact in binary, so the case at the edge tests the comparison itself
    // and not a rounding error.
    constexpr float RADIUS = 3.5f;
    const wb::EcsEntity enemy = SpawnEnemy({0.0f, 0.0f, GetParam().distance});
    // A recharge of 100 s leaves a single bomb, and its blast at 4 s falls within the 4.5 s
    // watched below.
    OwnGun(GunType::Dynamite, 100.0f, RADIUS);
    StartWeapon<PlayerShootingBombSystem>();
    EXPECT_EQ(HitTimes(enemy, 4.5f).size(), GetParam().hit ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Radius, BombEdge,
                         ::testing::Values(EdgeCase{"Inside", 2.0f, true}, EdgeCase{"AtTheEdge", 3.5f, true},
                                           EdgeCase{"JustBeyond", 3.51f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThrownFixture, TheFirstBlastSilencesTheFuseOfEveryBombStillBurning) {
    // One bomb a second and a fuse of 4 s mean that several burn together. When the first goes off
    // at 4 s, the second still has about a second left.
    OwnGun(GunType::Dynamite, 1.0f, 3.5f);
    StartWeapon<PlayerShootingBombSystem>();
    const auto blasted = [this] {
        for (const RecordingSoundBase::Call& call : sound.played)
            if (call.sound == SoundId::DynamiteBoom)
                return true;
        return false;
    };
    // The time limit ends the loop if no blast ever comes, and the assertion after it then reports
    // the failure.
    while (!blasted() && Now() < 6.0f)
        Frame();

    ASSERT_TRUE(blasted());
    ASSERT_GE(bombs.size(), 2u);
    EXPECT_EQ(EntityOf(bombs[1].object.Get()).Get<BombTag>().BombState, BombState::Idle) << "still burning";
    // One fuse sound serves every burning bomb: stopped once, it is silent for both.
    EXPECT_EQ(sound.stopped, (std::vector<RecordingSoundBase::Call>{{SoundId::DynamiteFitil, 1}}));
}

// Effect scale with the gun level

struct ScaleCase {
    int level;
    // One value serves both the bomb's and the rocket's explosion, although their guns differ in
    // radius and coefficient: the scale follows the gun level.
    float explosion;
    float rocketModel;
};

class EffectScale : public ThrownFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(EffectScale, ExplosionsAndTheRocketGrowWithTheGunLevel) {
    SpawnEnemy({0.0f, 0.0f, 100.0f}); // a rocket leaves only while some enemy lives
    OwnGun(GunType::Dynamite, 100.0f, 3.5f, 0.75f, GetParam().level);
    OwnGun(GunType::Rocket, 100.0f, 4.0f, 0.5f, GetParam().level);
    // One conversion system serves both weapons and is listed ahead of them.
    Start(std::make_unique<wb::EcsConversionSystem>(), std::make_unique<PlayerShootingBombSystem>(),
          std::make_unique<PlayerShootingRocketSystem>());
    // Launch, conversion and the first update each need a frame before the model has its scale.
    for (int i = 0; i < 3; ++i)
        Frame();
    ASSERT_TRUE(rocket.model);
    EXPECT_FLOAT_EQ(rocket.model->GetTransform().LocalScale().x, GetParam().rocketModel);

    // Waits until both effects have been switched on, the bomb's at about 4 s. The limit of 5 s is
    // also when the bomb is removed, so its effect has to be measured before then.
    while ((!bombs[0].explosion->ActiveSelf() || !rocket.explosion->ActiveSelf()) && Now() < 5.0f)
        Frame();
    EXPECT_FLOAT_EQ(bombs[0].explosion->GetTransform().LocalScale().x, GetParam().explosion);
    EXPECT_FLOAT_EQ(rocket.explosion->GetTransform().LocalScale().x, GetParam().explosion);
}

INSTANTIATE_TEST_SUITE_P(Levels, EffectScale,
                         ::testing::Values(ScaleCase{1, 1.5f, 0.5f}, ScaleCase{5, 4.0f, 1.0f}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// Rocket

struct AimCase {
    const char* name;
    std::vector<glm::vec3> enemies;
    // The number of launches expected during the ten frames of the test.
    int rockets;
    glm::vec3 aim;
};

class RocketAim : public ThrownFixture, public ::testing::WithParamInterface<AimCase> {};

TEST_P(RocketAim, LeavesAboveTheHeroForTheCentreOfTheEnemiesInRange) {
    SetHeroPosition({3.0f, 0.0f, 2.0f});
    for (const glm::vec3& pos : GetParam().enemies)
        SpawnEnemy(pos);
    OwnGun(GunType::Rocket, 1.0f, 4.0f);
    // The start point is the hero's position raised by 5: (3, 0, 2) becomes (3, 5, 2). The aim in
    // the last case is the mean of (3, 0, 10) and (9, 0, 10), which is (6, 0, 10); the enemy at 60
    // is past the range of 20. With no enemy at all, zero calls are expected.
    EXPECT_CALL(factory, CreateRocket(_, glm::vec3(3.0f, 5.0f, 2.0f), GetParam().aim))
        .Times(GetParam().rockets);
    StartWeapon<PlayerShootingRocketSystem>();
    for (int i = 0; i < 10; ++i)
        Frame();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RocketAim,
    ::testing::Values(AimCase{"NoEnemyNoRocket", {}, 0, glm::vec3(0.0f)},
                      AimCase{"NoneInRangeAimsAtTheOrigin", {{60.0f, 0.0f, 0.0f}}, 1, glm::vec3(0.0f)},
                      AimCase{"InRange",
                              {{3.0f, 0.0f, 10.0f}, {9.0f, 0.0f, 10.0f}, {60.0f, 0.0f, 0.0f}},
                              1,
                              glm::vec3(6.0f, 0.0f, 10.0f)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThrownFixture, ARocketAimedStraightBelowTurnsOverAtOneRadianASecond) {
    OwnGun(GunType::Rocket, 100.0f, 4.0f); // no enemy: the system launches nothing of its own
    StartWeapon<PlayerShootingRocketSystem>();
    // Built by hand so that the aim is exactly opposite to the upward start. Two opposite
    // directions have a zero cross product, which gives no axis to turn about, so the flight has
    // to cope without one.
    MakeRocket(playerData.GetGunData(GunType::Rocket), {0.0f, 10.0f, 0.0f}, glm::vec3(0.0f));
    Frame(); // converted, and set to fly straight up
    const wb::EcsEntity entity = EntityOf(rocket.object.Get());
    ASSERT_TRUE(entity.IsAlive());

    // After n frames the direction must have turned by n times FRAME radians. The angle from acos
    // never exceeds pi, so the frame count must stay below half a turn.
    for (int frame = 1; frame <= 128; ++frame) {
        Frame();
        const glm::vec3 dir = entity.Get<RocketFlyPhases>().velocityDir;
        // Rounding can push the dot product slightly past 1, where acos would give NaN; the clamp
        // prevents that.
        const float turned = std::acos(std::clamp(glm::dot(dir, wb::math::UP), -1.0f, 1.0f));
        ASSERT_NEAR(turned, static_cast<float>(frame) * FRAME, 1e-4f) << "frame " << frame;
        ASSERT_NEAR(dir.y * dir.y + dir.x * dir.x + dir.z * dir.z, 1.0f, 1e-5f);
    }
    // About a horizontal axis: the flight stays in one vertical plane through the start.
    const glm::vec3 at = TransformOf(entity).Position();
    // Either x or z may be the one that stays at zero, so the test does not depend on which
    // horizontal axis is chosen.
    EXPECT_NEAR(std::min(std::abs(at.x), std::abs(at.z)), 0.0f, 1e-4f);
    EXPECT_GT(at.y, 10.0f);
}

TEST_F(ThrownFixture, ASpentRocketGoesAtItsBlastAndOneThatNeverComesDownAtItsTimer) {
    OwnGun(GunType::Rocket, 100.0f, 4.0f);
    StartWeapon<PlayerShootingRocketSystem>();
    // An aim inside the turning circle: the rocket loops around it and never comes below 0.5.
    MakeRocket(playerData.GetGunData(GunType::Rocket), {0.0f, 20.0f, 0.0f}, {0.0f, 20.0f, 4.0f});
    while (rocket.object && Now() < 12.0f)
        Frame();
    EXPECT_FALSE(rocket.object);
    ASSERT_EQ(removedAt.size(), 1u);
    // This rocket was made before the first frame, so its removal time can be compared with the
    // timer directly.
    EXPECT_NEAR(removedAt[0], Constants::ROCKET_TIMER, 3.0f * FRAME);
    EXPECT_FALSE(rocket.explosion) << "it never exploded; its effect went with it";

    // Launched low, it comes below 0.5 in its first move.
    const wb::EcsEntity near = SpawnEnemy({0.0f, 0.0f, 3.0f});
    // The blast happens close to the launch point, so with a radius of 4 the enemy at 3 is hit and
    // the one at 4.5 is spared.
    const wb::EcsEntity far = SpawnEnemy({0.0f, 0.0f, 4.5f});
    MakeRocket(playerData.GetGunData(GunType::Rocket), {0.0f, 0.3f, 0.0f}, {0.0f, 0.0f, 6.0f});
    // A negative start value matches no removal time, so the comparison below fails if the near
    // enemy is never hit.
    float hitAt = -1.0f;
    while (rocket.object && Now() < 20.0f) {
        Frame();
        if (HitPower(near) > 0.0f)
            hitAt = Now();
        EXPECT_EQ(HitPower(far), 0.0f) << "beyond the radius of 4";
    }
    EXPECT_FALSE(rocket.object);
    // Both times are read from Now in the same frame, so they can be compared exactly.
    EXPECT_EQ(removedAt.back(), hitAt) << "removed in the frame of its blast";
    ASSERT_TRUE(rocket.explosion) << "the explosion stays to play";
    EXPECT_TRUE(rocket.explosion->ActiveSelf());
    // With no parent, the explosion is not removed along with the rocket, as the first rocket's
    // effect was.
    EXPECT_EQ(rocket.explosion->GetTransform().Parent(), nullptr);
}

// Boomerang

TEST_F(ThrownFixture, TheBoomerangTracesAFourPetalRoseAroundTheHero) {
    constexpr float H = 0.7f;
    SetHeroPosition({0.0f, H, 0.0f}); // no enemy: thrown towards the origin, straight below: bearing 0
    OwnGun(GunType::Boomerang, 1.0f, 4.0f);
    StartWeapon<PlayerShootingBoomerangSystem>();
    Frame(); // thrown
    Frame(); // its first swing, at t = 0
    ASSERT_TRUE(boomerang);
    // The tips lie 4 from the hero, the gun's radius, and each is a quarter turn after the last:
    // +x at 1 s, +z at 3 s, -x at 5 s, -z at 7 s and +x again at 9 s. At 2 s the boomerang passes
    // through the centre. The height stays that of the hero.
    const std::vector<std::pair<float, glm::vec3>> expected = {
        {1.0f, {4.0f, H, 0.0f}},  {2.0f, {0.0f, H, 0.0f}},  {3.0f, {0.0f, H, 4.0f}},
        {5.0f, {-4.0f, H, 0.0f}}, {7.0f, {0.0f, H, -4.0f}}, {9.0f, {4.0f, H, 0.0f}},
    };
    float t = 0.0f;
    for (const auto& [at, pos] : expected) {
        // t carries over from one entry to the next, so the flight continues without a restart and
        // the times must be in rising order.
        for (; t < at; t += FRAME)
            Frame();
        const glm::vec3 p = boomerang->GetTransform().Position();
        EXPECT_NEAR(glm::distance(p, pos), 0.0f, 1e-3f)
            << "t = " << at << ": (" << p.x << ", " << p.y << ", " << p.z << ")";
    }
}

struct ThrowCase {
    const char* name;
    glm::vec3 hero;
    std::vector<glm::vec3> enemies;
    // The expected bearing in radians, measured from +x towards +z.
    float angle;
};

class BoomerangThrow : public ThrownFixture, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(BoomerangThrow, IsThrownOnceInTheFirstOwnedFrameTowardsTheEnemies) {
    SetHeroPosition(GetParam().hero);
    for (const glm::vec3& pos : GetParam().enemies)
        SpawnEnemy(pos);
    OwnGun(GunType::Boomerang, 1.0f, 4.0f);
    EXPECT_CALL(factory, CreateBoomerang).Times(1);
    StartWeapon<PlayerShootingBoomerangSystem>();
    Frame();
    ASSERT_TRUE(boomerang) << "thrown in the first frame";
    // These 320 extra frames give a second throw time to happen, which the single expected call
    // would report.
    for (int i = 0; i < 5 * 64; ++i)
        Frame();
    const wb::EcsEntity entity = EntityOf(boomerang.Get());
    ASSERT_TRUE(entity.IsAlive());
    // The angle given at creation, 1.234, must be gone. The bearing of the throw is still there
    // after many frames, so the flight does not alter it.
    EXPECT_FLOAT_EQ(entity.Get<BoomerangTag>().FlyAngle, GetParam().angle);
    EXPECT_EQ(entity.Get<BoomerangTag>().SniperTr.Get(), &TransformOf(hero));
}

// From the origin to (0, 0, 5) is a quarter turn, half of pi. From (2, 0, 0) back to the origin
// points along -x, which is pi.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoomerangThrow,
    ::testing::Values(
        ThrowCase{"TowardsTheEnemies", glm::vec3(0.0f), {{0.0f, 0.0f, 5.0f}}, glm::half_pi<float>()},
        ThrowCase{"NoEnemyTowardsTheOrigin", {2.0f, 0.0f, 0.0f}, {}, glm::pi<float>()}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
