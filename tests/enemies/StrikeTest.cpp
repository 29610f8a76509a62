/*
 * Checks the melee cycle of an enemy step by step: chase, wind-up, strike, recovery, and back to
 * running. Each frame lasts one physics step, so a count of steps is also a count of decisions by
 * the move system. The tests move the hero or the enemy between steps to force a change of phase,
 * then read the phase from the animation record and the pose from the animator. Strikes reach the
 * hero as a hit record, which the damage system settles into the player's damage.
 */
#include "EnemyFixture.h"

#include "enemies/DamageSystem.h"
#include "enemies/EnemyMoveSystem.h"

#include <glm/geometric.hpp>

namespace {

/// The strikes at physics steps, one a frame, and the damage system settling them after.
class Strike : public EnemyFixture {
protected:
    // The damage system has to be added before StartPhysics, because that call also starts the
    // per-frame group.
    Strike() {
        MakeHero();
        AddFrameSystems(std::make_unique<DamageSystem>());
        StartPhysics(std::make_unique<EnemyMoveSystem>());
    }
    void Steps(int count) { Frames(count, STEP); }
    /// The power of the strike on the hero in the last step, or 0.
    float HeroHit() const { return HitPower(hero); }
    static int Phase(const wb::EcsEntity& enemy) { return enemy.Get<AnimatorModelComponent>().AniState; }
};

TEST_F(Strike, WindsUpHitsAtTheEndAndRecoversInAFixedRhythm) {
    const wb::EcsEntity enemy = MakeEnemy({2.0f, 0.0f, 0.0f}, 10.0f, 7.0f);
    Steps(1);
    EXPECT_EQ(Phase(enemy), EnemyMoveSystem::WIND_UP);
    EXPECT_EQ(AnimatorOf(enemy).GetBool("move"), false);
    EXPECT_GE(AnimatorOf(enemy).GetInteger("attack"), 1);
    EXPECT_LE(AnimatorOf(enemy).GetInteger("attack"), 2);
    ASSERT_EQ(sound.calls.size(), 1u);
    EXPECT_EQ(sound.calls[0], (FakeSound::Call{SoundId::ZombieAttack1, 2, false}));

    // 0.75 s is exceeded at the 38th step of 0.02 s.
    Steps(37);
    EXPECT_EQ(HeroHit(), 0.0f);
    Steps(1);
    EXPECT_EQ(HeroHit(), 7.0f);
    EXPECT_EQ(Phase(enemy), EnemyMoveSystem::RECOVERY);
    EXPECT_EQ(AnimatorOf(enemy).GetInteger("attack"), 0) << "idle after the strike";
    EXPECT_EQ(HitSource(hero), DamageSource::FromEnemy(EnemyType::Zombie));

    Steps(38);
    EXPECT_EQ(Phase(enemy), EnemyMoveSystem::RUNNING);
    // One step enters the new wind-up and 38 run it out, so the hits are 38 + 1 + 38 = 77 steps,
    // or 1.54 s, apart.
    Steps(1 + 38);
    EXPECT_EQ(HeroHit(), 7.0f) << "the next strike lands 1.5 s and two steps after the first";
}

TEST_F(Strike, LeavingTheRangeDuringTheWindUpCancelsTheStrike) {
    const wb::EcsEntity enemy = MakeEnemy({2.0f, 0.0f, 0.0f});
    Steps(20);
    ASSERT_EQ(Phase(enemy), EnemyMoveSystem::WIND_UP);
    TransformOf(hero).SetPosition({10.0f, 0.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(Phase(enemy), EnemyMoveSystem::RUNNING);
    EXPECT_TRUE(AnimatorOf(enemy).GetBool("move"));
    TransformOf(hero).SetPosition({0.0f, 0.0f, 0.0f});
    // Had the cancelled wind-up kept its time, the strike would land well within these 38 steps.
    Steps(1 + 37);
    EXPECT_EQ(HeroHit(), 0.0f) << "the wind-up starts again from zero";
    Steps(1);
    EXPECT_GT(HeroHit(), 0.0f);
}

struct RangeCase {
    const char* name;
    float distance;
    int aniState;
    int phaseAfter;
};

class StrikeRange : public Strike, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(StrikeRange, DecidesBetweenChaseAndStrike) {
    const RangeCase c = GetParam();
    const glm::vec3 at(0.0f, 0.0f, c.distance);
    const wb::EcsEntity enemy = MakeEnemy(at, 10.0f, 5.0f, EnemyType::Zombie, c.aniState);
    // The strike lands at step 39 and the recovery lasts until step 77, so step 50 falls inside
    // the recovery.
    for (int i = 0; i < 50; ++i) { // one strike and part of its recovery
        Steps(1);
        TransformOf(enemy).SetPosition(at); // a chaser runs on the spot: the distance is the case's
    }
    EXPECT_EQ(Phase(enemy), c.phaseAfter);
}

// The range of 3 is inclusive. The third number is the phase the enemy starts in: with 0 it
// ignores a hero within reach, but still begins to run when the hero is far away.
INSTANTIATE_TEST_SUITE_P(
    Table, StrikeRange,
    ::testing::Values(RangeCase{"ExactlyThreeStrikes", 3.0f, 1, EnemyMoveSystem::RECOVERY},
                      RangeCase{"JustBeyondChases", 3.01f, 1, EnemyMoveSystem::RUNNING},
                      // Created within range before it ever ran: it stands and never strikes.
                      RangeCase{"NotEngagedStandsStill", 1.0f, 0, EnemyMoveSystem::NOT_ENGAGED},
                      RangeCase{"NotEngagedFarAwayRuns", 8.0f, 0, EnemyMoveSystem::RUNNING}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Strike, AChasingEnemyTurnsToTheHeroAndRuns) {
    const wb::EcsEntity enemy = MakeEnemy({10.0f, 0.0f, 0.0f});
    Steps(1);
    const glm::vec3 forward = TransformOf(enemy).Forward();
    EXPECT_NEAR(forward.x, -1.0f, 1e-4f);
    EXPECT_TRUE(AnimatorOf(enemy).GetBool("move"));
}

TEST_F(Strike, AModelOffsetUnderItsRootIsPutBackWhenAChaseStarts) {
    const wb::EcsEntity enemy =
        MakeEnemy({10.0f, 0.0f, 0.0f}, 10.0f, 5.0f, EnemyType::Zombie, EnemyMoveSystem::NOT_ENGAGED);
    wb::Transform& model = AnimatorOf(enemy).GetTransform();
    model.SetLocalPosition({0.0f, 0.4f, 0.0f});
    Steps(1);
    EXPECT_EQ(model.LocalPosition(), glm::vec3(0.0f)) << "the first chase";

    // Jumping to 2 units starts a wind-up and jumping back to 10 cancels it, which makes the next
    // step the start of a new chase.
    TransformOf(enemy).SetPosition({2.0f, 0.0f, 0.0f});
    Steps(1);
    ASSERT_EQ(Phase(enemy), EnemyMoveSystem::WIND_UP);
    model.SetLocalPosition({0.0f, 0.4f, 0.0f});
    TransformOf(enemy).SetPosition({10.0f, 0.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(model.LocalPosition(), glm::vec3(0.0f)) << "a chase again after a cancelled wind-up";
}

TEST_F(Strike, TheRunIsToldAgainAfterARecoveryOrWhatElseWasShown) {
    const wb::EcsEntity enemy = MakeEnemy({2.0f, 0.0f, 0.0f});
    // One step enters the wind-up, 38 end in the strike and 38 end the recovery. The phase is then
    // running while the animator still shows idle, and only a real chase sets "move" again.
    Steps(1 + 38 + 38);
    ASSERT_EQ(Phase(enemy), EnemyMoveSystem::RUNNING);
    ASSERT_FALSE(AnimatorOf(enemy).GetBool("move")) << "idle after the strike";
    TransformOf(hero).SetPosition({20.0f, 0.0f, 0.0f});
    Steps(1);
    EXPECT_TRUE(AnimatorOf(enemy).GetBool("move")) << "chasing after a recovery";

    AnimatorOf(enemy).SetBool("move", false);
    Steps(1);
    ASSERT_FALSE(AnimatorOf(enemy).GetBool("move")) << "a chase tells its run once";
    // Code that changes the pose of a chasing enemy has to call ForgetRun, or the run animation is
    // not set again while the chase goes on.
    EnemyMoveSystem::ForgetRun(enemy.Get<AnimatorModelComponent>());
    Steps(1);
    EXPECT_TRUE(AnimatorOf(enemy).GetBool("move"));
}

TEST_F(Strike, AChaserTurnsByAFewDegreesToo) {
    const wb::EcsEntity enemy = MakeEnemy({10.0f, 0.0f, 0.0f});
    Steps(1);
    const float angle = glm::radians(3.0f);
    // The hero is placed relative to where the enemy stands now, so the expected direction is
    // exact even though the first step may have moved it. A turn that ignored small angles would
    // fail here.
    TransformOf(hero).SetPosition(TransformOf(enemy).Position() +
                                  10.0f * glm::vec3(-std::cos(angle), 0.0f, std::sin(angle)));
    Steps(1);
    const glm::vec3 forward = TransformOf(enemy).Forward();
    EXPECT_NEAR(forward.x, -std::cos(angle), 1e-4f);
    EXPECT_NEAR(forward.z, std::sin(angle), 1e-4f);
}

TEST_F(Strike, TwoStrikesBeforeTheDamageRunCountOnceWithTheLaterDamage) {
    MakeEnemy({2.0f, 0.0f, 0.0f}, 10.0f, 5.0f);
    MakeEnemy({0.0f, 0.0f, 2.0f}, 10.0f, 9.0f);
    Steps(1 + 38); // both land in the same step
    // The result is the second enemy's 9, not the sum of 14: a later strike replaces the waiting
    // one.
    EXPECT_EQ(player.damages, std::vector<float>{9.0f});
}

} // namespace
