/*
 * Checks enemies fleeing, bullets in flight and shooting enemies by running frames of chosen
 * lengths, then reading positions, entity state and the doubles' records. Each fixture starts its
 * one system in its constructor, so the test bodies add enemies and bullets to a world that is
 * already started. With frames of 0.25 s the clocks run out after a whole number of frames.
 */
#include "EnemyFixture.h"

#include "base/Providers.h"
#include "enemies/BulletMoveSystem.h"
#include "enemies/EnemyMoveOutSystem.h"
#include "enemies/EnemyShootingSystem.h"

#include <glm/geometric.hpp>

namespace {

class MoveOut : public EnemyFixture {
protected:
    MoveOut() {
        MakeHero();
        Start(std::make_unique<EnemyMoveOutSystem>());
    }
};

// At 12 units a second a 0.05 s frame moves an enemy 0.6 units: 19 becomes 19.6, then 20.2, which
// is past the limit of 20.
TEST_F(MoveOut, EnemiesFleeAtSixTimesTheirSpeedAndTheSystemStopsWhenNoneIsLeft) {
    const wb::EcsEntity enemy = MakeEnemy({19.0f, 0.0f, 0.0f}); // speed 2: 12 units a second
    MakeEnemy({0.0f, 0.0f, 5.0f}).Add<DyingEnemyTag>();         // the dead flee too
    Frames(1, 0.05f);
    EXPECT_NEAR(TransformOf(enemy).Position().x, 19.6f, 1e-4f);
    EXPECT_EQ(factory.destroyed, 0);
    Frames(1, 0.05f);
    EXPECT_EQ(factory.destroyed, 1) << "gone once past 20 units";
    EXPECT_EQ(startup.moveOutStops, 0);
    // The second enemy starts 5 units out and needs about 26 frames in all to pass 20, so these 40
    // also include frames with nobody left.
    Frames(40, 0.05f);
    EXPECT_EQ(factory.destroyed, 2);
    EXPECT_GT(startup.moveOutStops, 0) << "it switches itself off";
}

class Bullets : public EnemyFixture {
protected:
    Bullets() { Start(std::make_unique<BulletMoveSystem>()); }
};

TEST_F(Bullets, FlyAlongTheirDirectionAndAreRemovedWhenTheirLifeIsOut) {
    wb::GameObject& object = engine.CreateObject("Fireball");
    const wb::EcsEntity bullet = world.NewEntity();
    engine.Module<wb::EcsConversion>().Map().Set(object, bullet);
    bullet.Add<BulletTag>() = {{1.0f, 0.0f, 0.0f}, 5.0f};
    bullet.Add<MovableModelComponent>().Transform = &object.GetTransform();
    const wb::Handle<wb::GameObject> handle(&object);

    // The direction has length 1, so 19 frames of 0.25 s give 4.75 units and leave 0.25 s of the 5
    // s life.
    Frames(19, 0.25f);
    EXPECT_NEAR(object.GetTransform().Position().x, 4.75f, 1e-4f);
    EXPECT_TRUE(handle.Get());
    Frames(1, 0.25f); // life 0
    // The handle can still be asked once the object is gone; the reference `object` must not be
    // used from here on.
    EXPECT_FALSE(handle.Get());
    EXPECT_FALSE(bullet.IsAlive());
}

struct ShotCase {
    const char* name;
    float distance;
    bool shoots;
};

// Tests written with TEST_F on this fixture have no parameter, so only TEST_P bodies may call
// GetParam().
class Shooter : public EnemyFixture, public ::testing::WithParamInterface<ShotCase> {
protected:
    Shooter() {
        gameData.enemies.emplace_back(EnemyType::ShootZombie, 2.0f, std::vector<std::string>{}, 10.0f, 8.0f);
        factory.dressFireball = [](wb::GameObject& fireball) {
            fireball.AddComponent<wb::Rigidbody>();
            fireball.AddComponent<BulletTagProvider>().value = {{1.0f, 0.0f, 0.0f}, 5.0f};
        };
        MakeHero();
        Start(std::make_unique<EnemyShootingSystem>());
    }
    wb::EcsEntity MakeShooter(const glm::vec3& pos) {
        const wb::EcsEntity shooter = MakeEnemy(pos, 10.0f, 8.0f, EnemyType::ShootZombie);
        shooter.Add<EnemyShooterArmyTag>() = {1.0f, 3.0f};
        return shooter;
    }
};

TEST_P(Shooter, FiresASlowFireballWhenItsClockRunsOutAndTheHeroIsInRange) {
    const ShotCase c = GetParam();
    const wb::EcsEntity shooter = MakeShooter({0.0f, 0.0f, c.distance});
    Frames(3, 0.25f);
    EXPECT_TRUE(factory.shots.empty());
    Frames(1, 0.25f); // the clock runs out and is re-armed
    // Four quarter-second frames use up the 1 s clock. It is re-armed to 3 s in the cases without
    // a shot too.
    EXPECT_FLOAT_EQ(shooter.Get<EnemyShooterArmyTag>().LastShootingTime, 3.0f);
    ASSERT_EQ(factory.shots.size(), c.shoots ? 1u : 0u);
    if (!c.shoots)
        return;
    const FakeFactory::Shot& shot = factory.shots[0];
    EXPECT_EQ(shot.enemyType, EnemyType::ShootZombie);
    EXPECT_EQ(shot.tag, "Player");
    EXPECT_LT(shot.from.z, c.distance) << "leaves in front of the shooter";
    EXPECT_EQ(shot.from.y, shot.to.y) << "flies level";
    EXPECT_NEAR(shot.to.z, 0.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Table, Shooter,
                         ::testing::Values(ShotCase{"InMeleeRangeItStrikesInstead", 2.0f, false},
                                           ShotCase{"InRange", 8.0f, true},
                                           ShotCase{"AtTheEdgeOfRange", 12.0f, true},
                                           ShotCase{"BeyondRange", 13.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Shooter, TheFireballGlidesAtADodgeablePaceInsteadOfThePush) {
    MakeShooter({0.0f, 0.0f, 8.0f});
    wb::GameObject* made = nullptr;
    factory.dressFireball = [&made](wb::GameObject& fireball) {
        fireball.AddComponent<wb::Rigidbody>();
        fireball.AddComponent<BulletTagProvider>().value = {{0.0f, 0.0f, -1.0f}, 5.0f};
        made = &fireball;
    };
    Frames(4, 0.25f);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->GetComponent<wb::Rigidbody>()->IsKinematic());
    const glm::vec3 direction = made->GetComponent<BulletTagProvider>()->value.Direction;
    // The bullet's direction carries its speed, so its length is the shot speed and not 1.
    EXPECT_NEAR(glm::length(direction), EnemyShootingSystem::SHOT_SPEED, 1e-4f);
    EXPECT_LT(direction.z, 0.0f) << "towards the hero";
}

TEST_F(Shooter, ADeadShooterHoldsItsFire) {
    MakeShooter({0.0f, 0.0f, 8.0f}).Add<DyingEnemyTag>();
    // Five seconds cover the moments at 1 s and 4 s when a living shooter's clock would run out.
    Frames(20, 0.25f);
    EXPECT_TRUE(factory.shots.empty());
}

} // namespace
