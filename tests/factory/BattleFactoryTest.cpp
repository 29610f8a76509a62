/*
 * Checks that the battle factory builds enemies, bosses, thrown weapons, bonuses and shot effects
 * from JSON templates and fills their entity records. The tests write templates, point the factory
 * or the game data at them and call a create method. Where they read entity records they first run
 * a frame, since the lookup is made on the converted object. Several templates hold values that
 * differ from the expected ones, which shows whether the factory overwrote a field or kept what
 * the template set. The parents for enemies, bullets and bonuses are also used to count what was
 * created.
 */
#include "FactoryFixture.h"

#include "base/GunData.h"
#include "base/PlayerGunInfo.h"
#include "base/Providers.h"
#include "factory/ContactSenders.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleEffect.h"
#include "support/LogRecorder.h"

#include <cmath>
#include <map>

namespace {

/// An enemy template named `name` whose death particles are its child "Blood".
std::string EnemyJson(const std::string& name) {
    // Life is 1 here while the enemy record says 25, so a test can tell which of the two reached
    // the entity. "DieParticles" names a child, which has to be resolved to that child's particle
    // effect.
    return R"({"name": ")" + name + R"(", "tag": "Enemy", "components": [
        {"type": "ConvertToEntity"},
        {"type": "DamagableTagProvider", "value": {"Life": 1, "DieParticles": "Blood"}},
        {"type": "MovableModelComponentProvider"},
        {"type": "DoDamageTagProvider"}],
      "children": [{"name": "Blood", "components": [{"type": "ParticleEffect", "playOnAwake": false}]}]})";
}

GunData Gun(GunType type, float power = 7.0f) {
    GunDataFields fields;
    fields.gunType = type;
    fields.damagePower = power;
    fields.rechargeTime = 1.0f;
    return GunData(fields);
}

} // namespace

class BattleFactoryTest : public FactoryFixture {
protected:
    BattleFactoryTest() {
        for (const char* name : {"ZA", "ZB", "ZC"})
            WriteTemplate(std::string("prefabs/") + name, EnemyJson(name));
        // The only kind known at first: speed 1.5, three looks, life 25 and damage 8. Kinds not
        // added here or by a test count as unknown to the factory.
        gameData.enemies.emplace_back(EnemyType::Zombie, 1.5f,
                                      std::vector<std::string>{"prefabs/ZA", "prefabs/ZB", "prefabs/ZC"},
                                      25.0f, 8.0f);
    }
};

// Places 600 enemies around a hero away from the origin, so a position that ignored the hero would
// fail. No frame runs in the loop, which means the place, the parent and the look must be settled
// by CreateEnemy itself.
TEST_F(BattleFactoryTest, EnemiesSpawnOnTheEllipseOutsideTheSectorAheadAndPickEachLookEvenly) {
    const glm::vec3 hero{3.0f, 0.0f, -2.0f};
    std::map<std::string, int> looks;
    constexpr int COUNT = 600;
    for (int i = 0; i < COUNT; ++i) {
        wb::GameObject* enemy = factory->CreateEnemy(&world, EnemyType::Zombie, hero, true);
        ASSERT_NE(enemy, nullptr);
        ++looks[enemy->Name()];
        const glm::vec3 p = enemy->GetTransform().Position();
        const float dx = (p.x - hero.x) / BattleFactory::SPAWN_RADIUS_X;
        const float dz = (p.z - hero.z) / BattleFactory::SPAWN_RADIUS_Z;
        // Dividing each offset by its radius turns the ellipse into a unit circle, so the squares
        // must add up to 1.
        EXPECT_NEAR(dx * dx + dz * dz, 1.0f, 1e-4f);
        EXPECT_EQ(p.y, 0.0f);
        // 57.29578 turns radians into degrees. The bearing is 0 along +x and 90 along +z, so the
        // forbidden sector from 35 to 145 degrees is centred on +z. The limits are drawn in by
        // 0.001 so that an enemy on the edge passes despite rounding.
        float bearing = std::atan2(dz, dx) * 57.29578f;
        EXPECT_FALSE(bearing > 35.001f && bearing < 144.999f) << bearing;
        EXPECT_EQ(&enemy->GetTransform().Parent()->Owner(), &factory->enemiesRoot->Owner());
        engine.Destroy(*enemy);
    }
    ASSERT_EQ(looks.size(), 3u);
    // An even pick gives 200 of each look, and 140 to 260 is accepted. The spread expected by
    // chance is about 12, so a fair pick practically never fails.
    for (const auto& [name, count] : looks)
        EXPECT_NEAR(count, COUNT / 3, COUNT / 10) << name;
}

TEST_F(BattleFactoryTest, EnemyRecordsComeFromTheEnemyRecordAndTheCallersFlag) {
    for (const bool selfDestroy : {true, false}) {
        wb::GameObject* enemy = factory->CreateEnemy(&world, EnemyType::Zombie, {}, selfDestroy);
        // The entity exists only after the object has been converted, so the lookup has to follow
        // a frame.
        Frame();
        const wb::EcsEntity entity = EntityOf(enemy);
        ASSERT_TRUE(entity.IsAlive());
        const DamagableTag& damagable = entity.Get<DamagableTag>();
        EXPECT_EQ(damagable.Life, 25.0f);
        ASSERT_TRUE(damagable.DieParticles);
        EXPECT_EQ(damagable.DieParticles->Owner().Name(), "Blood");
        EXPECT_FALSE(damagable.lifeLineUI);
        EXPECT_EQ(entity.Get<MovableModelComponent>().MoveSpeed, 1.5f);
        // The template gives this provider no value: both the speed and the transform come from
        // the factory.
        EXPECT_EQ(entity.Get<MovableModelComponent>().Transform.Get(), &enemy->GetTransform());
        EXPECT_EQ(entity.Get<DoDamageTag>().Damage, 8.0f);
        EXPECT_EQ(entity.Get<DoDamageTag>().SelfDestroy, selfDestroy);
        // The source names the enemy's kind, so damage can be traced back to who dealt it.
        EXPECT_EQ(entity.Get<DoDamageTag>().Source, DamageSource::FromEnemy(EnemyType::Zombie));
    }
}

TEST_F(BattleFactoryTest, UnknownEnemyKindAndGunWithoutEntryAreReportedAndCreateNothing) {
    // The recorder has to exist before the calls whose errors it counts.
    wb::test::LogRecorder log;
    EXPECT_EQ(factory->CreateEnemy(&world, EnemyType::GhostZombie, {}, true), nullptr);
    EXPECT_EQ(factory->CreateBulletFor(&world, Gun(GunType::Automat), WeaponElements{}, {}, "Enemy"),
              nullptr);
    EXPECT_EQ(log.Count(wb::log::Level::Error, "Cannot create enemy type of GhostZombie"), 1);
    EXPECT_EQ(log.Count(wb::log::Level::Error, "Cannot find bullet for weapon: Automat"), 1);
    // A refused request must not leave a half-built object under either parent.
    EXPECT_TRUE(factory->enemiesRoot->Children().empty());
    EXPECT_TRUE(factory->bulletsRoot->Children().empty());
}

// One Destroy call has to undo all three links: the entity, its entry in the object map and the
// object itself. An object that was never converted has no entity, and the factory leaves it
// alone.
TEST_F(BattleFactoryTest, DestroyRemovesMapEntryEntityAndObjectOnceAndLeavesUnconvertedObjects) {
    wb::GameObject* enemy = factory->CreateEnemy(&world, EnemyType::Zombie, {}, true);
    wb::GameObject& plain = engine.CreateObject("Plain");
    Frame();
    const wb::EcsEntity entity = EntityOf(enemy);
    ASSERT_TRUE(entity.IsAlive());

    factory->Destroy(enemy);
    EXPECT_FALSE(entity.IsAlive());
    EXPECT_FALSE(Map().ContainsKey(enemy));
    EXPECT_FALSE(enemy->IsAlive());
    // A second call for the same object must be harmless, and a lookup then gives the null entity
    // instead of a stale one.
    factory->Destroy(enemy);
    EXPECT_TRUE(factory->GetEntityForObject(enemy).IsNull());

    factory->Destroy(&plain);
    EXPECT_TRUE(plain.IsAlive());
    // Runs a frame after the removal, so leftovers that break the next update would show up here.
    Frame();
}

// The template starts with State 3 and Dropped true, and the factory must reset both, or a boss
// would begin in the middle of its fight. The drop effect and the two hands are the parts that
// must survive the rewrite of the record.
TEST_F(BattleFactoryTest, BossesDropFromAboveEachSpawnPointKeepingTheirDesignerParts) {
    WriteTemplate("prefabs/Boss", R"({"name": "Boss", "tag": "Enemy", "components": [
        {"type": "ConvertToEntity"},
        {"type": "EnemyBossTagProvider", "value": {"State": 3, "initDropEffect": "Drop", "leftHandBullet": "HandL",
                                                   "rightHandBullet": "HandR", "Dropped": true}},
        {"type": "DamagableTagProvider", "value": {"Life": 1, "DieParticles": "Drop"}}],
      "children": [{"name": "Drop", "components": [{"type": "ParticleEffect"}]}, {"name": "HandL"}, {"name": "HandR"}]})");
    gameData.enemies.emplace_back(EnemyType::Boss1, 1.0f, std::vector<std::string>{"prefabs/Boss"}, 2500.0f,
                                  25.0f);
    std::vector<glm::vec3> points{{5, 0, 5}, {-5, 0, 5}, {5, 0, -5}, {-5, 0, -5}};
    // The points are found by their tag and must stand in the scene before the factory sets up and
    // creates the bosses.
    for (const glm::vec3& p : points) {
        wb::GameObject& point = engine.CreateObject("Spawn");
        point.SetTag("EnemySpawnPoint");
        point.GetTransform().SetPosition(p);
    }
    factory->Setup();
    factory->CreateBosses();
    Frame();

    const auto& bosses = factory->enemiesRoot->Children();
    ASSERT_EQ(bosses.size(), 4u);
    for (std::size_t i = 0; i < bosses.size(); ++i) {
        const wb::EcsEntity entity = EntityOf(&bosses[i]->Owner());
        const EnemyBossTag& boss = entity.Get<EnemyBossTag>();
        // Bosses are created in the order of the points, so the same index fits both lists.
        EXPECT_EQ(boss.fightPosition, points[i]);
        // A boss starts 30 units above the place where it will fight.
        EXPECT_EQ(boss.startPosition, points[i] + glm::vec3(0, 30, 0));
        EXPECT_EQ(bosses[i]->Position(), boss.startPosition);
        EXPECT_EQ(boss.State, 0);
        EXPECT_FALSE(boss.Dropped);
        EXPECT_TRUE(boss.initDropEffect);
        EXPECT_EQ(boss.leftHandBullet->Owner().Name(), "HandL");
        EXPECT_EQ(boss.rightHandBullet->Owner().Name(), "HandR");
        EXPECT_EQ(entity.Get<DamagableTag>().Life, 2500.0f);
        // The template names "Drop" as death particles too, but a boss ends up without any, unlike
        // an ordinary enemy.
        EXPECT_FALSE(entity.Get<DamagableTag>().DieParticles);
    }
}

// Creates one of each kind first and converts them all in a single frame. Each template carries a
// value that the checks below compare with the factory's own.
TEST_F(BattleFactoryTest, ThrownWeaponsAndBonusGetTheirRecords) {
    // The template says "Explosion", yet a new bomb must be idle. The "." refers to the object
    // itself, so BombTr is expected to be the bomb's own transform.
    WriteTemplate("prefabs/Bomb", R"({"name": "Bomb", "components": [{"type": "ConvertToEntity"},
        {"type": "BombTagProvider", "value": {"BombState": "Explosion", "BombTr": "."}}]})");
    WriteTemplate("prefabs/Rocket", R"({"name": "Rocket", "components": [{"type": "ConvertToEntity"},
        {"type": "RocketTagProvider"}]})");
    WriteTemplate("prefabs/Boomerang", R"({"name": "Boomerang", "components": [{"type": "ConvertToEntity"},
        {"type": "BoomerangTagProvider"}, {"type": "DoDamageTagProvider", "value": {"SelfDestroy": true}}]})");
    WriteTemplate("prefabs/Exp",
                  R"({"name": "Exp", "tag": "Bonus", "components": [{"type": "ConvertToEntity"},
        {"type": "BonusComponentProvider", "value": {"Value": 1}}]})");
    factory->bombPrefab = Ref("prefabs/Bomb");
    factory->rocketPrefab = Ref("prefabs/Rocket");
    factory->boomerangPrefab = Ref("prefabs/Boomerang");
    factory->expPrefab = Ref("prefabs/Exp");
    // One gun record is shared by all three weapons, and the checks compare the pointer, so a copy
    // with equal contents would fail.
    const auto gun = std::make_shared<const PlayerGunInfo>(Gun(GunType::Boomerang, 12.0f));
    wb::GameObject& hero = engine.CreateObject("Hero");
    hero.GetTransform().SetPosition({1, 0, 2});

    wb::GameObject* bomb = factory->CreateBomb({4, 0, 4}, gun);
    wb::GameObject* rocket = factory->CreateRocket(gun, {1, 1, 1}, {9, 0, 9});
    wb::GameObject* boomerang = factory->CreateBoomerang(gun, &hero.GetTransform());
    wb::GameObject* bonus = factory->CreateBonus(BonusType::Experience, {6, 0, 6});
    // This kind creates nothing and returns null, so callers must check the result.
    EXPECT_EQ(factory->CreateBonus(BonusType::Coins, {}), nullptr);
    Frame();

    const BombTag& bombTag = EntityOf(bomb).Get<BombTag>();
    EXPECT_EQ(bombTag.GunData, gun);
    EXPECT_EQ(bombTag.BombState, BombState::Idle);
    EXPECT_EQ(bombTag.ExistTime, 4.0f);
    EXPECT_EQ(bombTag.BombTr.Get(), &bomb->GetTransform());
    EXPECT_EQ(bomb->GetTransform().Position(), glm::vec3(4, 0, 4));

    const RocketTag& rocketTag = EntityOf(rocket).Get<RocketTag>();
    EXPECT_EQ(rocketTag.GunData, gun);
    EXPECT_EQ(rocketTag.ExistTime, 10.0f);
    EXPECT_EQ(rocketTag.TargetPos, glm::vec3(9, 0, 9));
    EXPECT_EQ(rocket->GetTransform().Position(), glm::vec3(1, 1, 1));

    const wb::EcsEntity boomerangEntity = EntityOf(boomerang);
    const BoomerangTag& boomerangTag = boomerangEntity.Get<BoomerangTag>();
    EXPECT_EQ(boomerangTag.SniperTr.Get(), &hero.GetTransform());
    // The angle may lie anywhere within half a turn either way. The limit is pi rounded up, so the
    // end values pass.
    EXPECT_GE(boomerangTag.FlyAngle, -3.1416f);
    EXPECT_LE(boomerangTag.FlyAngle, 3.1416f);
    EXPECT_EQ(boomerangEntity.Get<DoDamageTag>().Damage, 12.0f);
    // The template asks for SelfDestroy, but a boomerang must outlive its hits and the factory
    // turns it off.
    EXPECT_FALSE(boomerangEntity.Get<DoDamageTag>().SelfDestroy);
    EXPECT_EQ(boomerangEntity.Get<DoDamageTag>().Source, DamageSource::FromGun(GunType::Boomerang));
    EXPECT_EQ(boomerang->GetTransform().Position(), glm::vec3(1, 0, 2));

    // The value of a bonus comes from its template and is left as it is.
    EXPECT_EQ(EntityOf(bonus).Get<BonusComponent>().Value, 1);
    EXPECT_EQ(&bonus->GetTransform().Parent()->Owner(), &factory->bonusesRoot->Owner());
    // Bomb, rocket and boomerang make three; the bonus hangs under its own parent and is not
    // counted.
    EXPECT_EQ(factory->bulletsRoot->Children().size(), 3u);
}

// The boss record is passed straight in and is not added to the game data. The template's tag
// "Enemy" and its SelfDestroy flag must both be replaced.
TEST_F(BattleFactoryTest, BossFireballFliesAtItsAimWithTheBossDamageAndTheCallersTag) {
    WriteTemplate("prefabs/Fireball", R"({"name": "Fireball", "components": [{"type": "ConvertToEntity"},
        {"type": "BulletTagProvider"}, {"type": "DoDamageTagProvider", "value": {"SelfDestroy": true}},
        {"type": "ContactEventSender", "triggerForTag": "Enemy"},
        {"type": "Rigidbody", "useGravity": false}, {"type": "SphereCollider", "radius": 0.3}]})");
    factory->boss01BulletPrefabs = {Ref("prefabs/Fireball")};
    const EnemyData boss(EnemyType::Boss1, 1.0f, {}, 2500.0f, 25.0f);

    wb::GameObject* ball = factory->CreateBulletForBoss(&world, boss, {0, 2, 0}, {3, 2, 4}, "Player");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->GetComponent<ContactEventSender>()->triggerForTag, "Player");
    engine.Module<wb::PhysicsWorld>();
    Frame();
    const wb::EcsEntity entity = EntityOf(ball);
    // The way from (0, 2, 0) to (3, 2, 4) is (3, 0, 4) with length 5, which gives the unit
    // direction (0.6, 0, 0.8).
    EXPECT_EQ(entity.Get<BulletTag>().Direction, glm::vec3(0.6f, 0.0f, 0.8f));
    EXPECT_EQ(entity.Get<BulletTag>().LifeTime, 5.0f);
    EXPECT_EQ(entity.Get<DoDamageTag>().Damage, 25.0f);
    EXPECT_FALSE(entity.Get<DoDamageTag>().SelfDestroy);
    EXPECT_EQ(entity.Get<DoDamageTag>().Source, DamageSource::FromEnemy(EnemyType::Boss1))
        << "the boss's own shot";
}

/// One shot of a gun whose entry the test shapes, from a weapon model with two shell locators.
class ShotEffectsTest : public BattleFactoryTest {
protected:
    // Prepares an entry with all its prefabs but without setting the switches for shells, bombs or
    // pellets. Each test turns on just what it needs before it calls Shoot.
    ShotEffectsTest() {
        WriteTemplate("prefabs/Flash", R"({"name": "Flash"})");
        WriteTemplate("prefabs/Shell", R"({"name": "Shell"})");
        WriteTemplate("prefabs/Pellet", R"({"name": "Pellet", "components": [{"type": "Rigidbody"}]})");
        entry.GunType = GunType::Shotgun;
        entry.muzzleflare = Ref("prefabs/Flash");
        entry.shellPrefab = Ref("prefabs/Shell");
        entry.bombPrefab = Ref("prefabs/Pellet");
        entry.min = 10.0f;
        entry.max = 20.0f;
        entry.shotgunPellets = 5;
        wb::GameObject& model = engine.CreateObject("Gun");
        model.GetTransform().SetPosition({0, 1, 0});
        weapon.weaponObj = &model;
        weapon.SpawnLocatorMuzzleFlare = &engine.CreateObject("Muzzle", &model.GetTransform()).GetTransform();
        // With two locators the tests can tell an effect made once per shot from one made at every
        // locator.
        for (int i = 0; i < 2; ++i)
            weapon.ShellLocators.emplace_back(
                &engine.CreateObject("Shell", &model.GetTransform()).GetTransform());
    }

    /// Names of what the shot left under the bullets' parent.
    std::map<std::string, int> Shoot() {
        // The entry is copied in anew for each shot, so changes made by the test between two shots
        // take effect.
        factory->weaponsList = {entry};
        flash = factory->CreateBulletFor(&world, Gun(GunType::Shotgun), weapon, {}, "Enemy");
        std::map<std::string, int> made;
        // Counts everything under the parent, including what earlier shots of the same test left
        // there.
        for (wb::Transform* child : factory->bulletsRoot->Children())
            ++made[child->Owner().Name()];
        return made;
    }

    ProjectileWeapon entry;
    WeaponElements weapon;
    // The result of the latest Shoot. It is kept apart because the flash hangs under the gun and
    // is missing from the counts.
    wb::GameObject* flash = nullptr;
};

// With the shotgun switch alone nothing appears under the bullets' parent. Once shells are on, a
// shot adds one shell and the five pellets of the entry.
TEST_F(ShotEffectsTest, FlashMovesWithTheGunAndPelletsNeedAShell) {
    entry.shotgunBehavior = true;
    EXPECT_EQ(Shoot(), (std::map<std::string, int>{}));
    ASSERT_NE(flash, nullptr);
    // The parent is the gun model itself and not the muzzle locator.
    EXPECT_EQ(flash->GetTransform().Parent(), &weapon.weaponObj->GetTransform());

    entry.hasShells = true;
    EXPECT_EQ(Shoot(), (std::map<std::string, int>{{"Shell", 1}, {"Pellet", 5}}));
}

TEST_F(ShotEffectsTest, ShotObjectsGoBackToTheirPoolsAndComeOutAgain) {
    // Replaces the plain shell of the fixture before the first shot. Gravity is off, so the
    // velocity can be compared exactly at the end.
    WriteTemplate("prefabs/Shell", R"({"name": "Shell", "components": [
        {"type": "Rigidbody", "useGravity": false, "velocity": [1, 2, 0]},
        {"type": "PoolReturnTimer", "returnAfter": 0.5}]})");
    entry.hasShells = true;
    EXPECT_EQ(Shoot(), (std::map<std::string, int>{{"Shell", 1}}));
    wb::GameObject* shell = &factory->bulletsRoot->Children().front()->Owner();
    // Stops the shell by hand, so finding (1, 2, 0) later proves that reuse restored the
    // template's velocity.
    shell->GetComponent<wb::Rigidbody>()->SetVelocity({0, 0, 0});
    for (int i = 0; i < 36; ++i)
        Frame();
    EXPECT_FALSE(shell->ActiveSelf()) << "back in its pool after half a second";

    // The next shot takes the same shell out again, at the locator, moving as a fresh copy would.
    EXPECT_EQ(Shoot(), (std::map<std::string, int>{{"Shell", 1}}));
    EXPECT_TRUE(shell->ActiveSelf());
    EXPECT_EQ(shell->GetTransform().Position(), weapon.ShellLocators.front()->Position());
    EXPECT_EQ(shell->GetComponent<wb::Rigidbody>()->Velocity(), glm::vec3(1, 2, 0));
}

TEST_F(ShotEffectsTest, ProjectilesLeaveFromEveryShellLocator) {
    entry.hasBombs = true;
    // Two locators give two projectiles.
    EXPECT_EQ(Shoot(), (std::map<std::string, int>{{"Pellet", 2}}));
    entry.hasShells = true;
    // The first shot's two pellets are still there, so two more make four. The shell is made once
    // per shot, however many locators there are.
    EXPECT_EQ(Shoot(), (std::map<std::string, int>{{"Pellet", 4}, {"Shell", 1}}));
}
