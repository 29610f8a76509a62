#include "battle/systems/PlayerMoveSystem.h"
#include "support/BattleFixture.h"
#include "support/NullPlayerData.h"

namespace {

class PlayerMoveFixture : public wb::test::BattleFixture {
protected:
    void SetUp() override {
        MakeHero();
        Facing().SetTopDirNow(90.0f);
        AddPhysicsSystems(std::make_unique<PlayerMoveSystem>());
        Init(static_cast<IPlayerData*>(&data));
    }
    void Stick(float x, float y) { hero.Get<InputEventComponent>().Direction = {x, y, 0.0f}; }
    /// Physics steps, one a frame: the system's force, then the simulation.
    void Step(int count = 1) { Frames(count, STEP); }
    MainPersAnimatorComponent& Facing() { return hero.Get<MainPersAnimatorComponent>(); }
    float& GunHold() { return hero.Get<MainPersWeaponComponent>().ShootingControlTimer; }

    wb::test::NullPlayerData data;
};

TEST_F(PlayerMoveFixture, StickAtRestPushesNothingAndKeepsFacingAndGunHold) {
    Stick(0.6f, 0.8f);
    Step();
    const int lastMoveDir = heroAnimator->GetInteger("move-dir");
    heroBody->SetVelocity(glm::vec3(0.0f));
    GunHold() = 0.3f;

    Stick(0.0f, 0.0f);
    Step(10);
    EXPECT_EQ(heroBody->Velocity(), glm::vec3(0.0f));
    EXPECT_FALSE(heroAnimator->GetBool("move"));
    EXPECT_FLOAT_EQ(Facing().BottomDir, 0.0f);
    EXPECT_EQ(heroAnimator->GetInteger("move-dir"), lastMoveDir);
    EXPECT_FLOAT_EQ(GunHold(), 0.3f) << "the hold runs down only while moving";
    EXPECT_NEAR(Facing().TopDir, 53.13f, 0.01f) << "standing keeps the last facing";
}

TEST_F(PlayerMoveFixture, StickUpPushesAlongPlusZAndWalksAhead) {
    Stick(0.0f, 1.0f);
    Step();
    const glm::vec3 v = heroBody->Velocity();
    EXPECT_GT(v.z, 0.0f);
    EXPECT_NEAR(v.x, 0.0f, 1e-6f);
    // Force mode: the step's force s × 15 acts for one 0.02 s step on a 1 kg body.
    EXPECT_NEAR(v.z, 4.0f * 15.0f * STEP, 1e-4f);
    EXPECT_FLOAT_EQ(Facing().BottomDir, 90.0f);
    EXPECT_TRUE(heroAnimator->GetBool("move"));
    EXPECT_EQ(heroAnimator->GetInteger("move-dir"), 0);
}

TEST_F(PlayerMoveFixture, StickDownWhileAGunHoldsTheFacingWalksBackward) {
    GunHold() = 0.3f;
    Stick(0.0f, -1.0f);
    Step();
    EXPECT_FLOAT_EQ(Facing().BottomDir, 270.0f);
    EXPECT_FLOAT_EQ(Facing().TopDir, 90.0f);
    EXPECT_EQ(heroAnimator->GetInteger("move-dir"), 4);
    EXPECT_LT(heroBody->Velocity().z, 0.0f);
}

TEST_F(PlayerMoveFixture, ModelStaysOnTheEntityOrigin) {
    heroAnimator->GetTransform().SetLocalPosition({0.3f, 0.1f, -0.2f});
    Step();
    EXPECT_EQ(heroAnimator->GetTransform().LocalPosition(), glm::vec3(0.0f));
}

TEST_F(PlayerMoveFixture, GunHoldOutlastsStandingThenTheFacingSwingsToTheMovementInHalfASecond) {
    GunHold() = 0.3f; // a gun turned the hero toward a target at 90°
    Stick(0.0f, 0.0f);
    Step(500); // ten seconds standing
    EXPECT_FLOAT_EQ(Facing().TopDir, 90.0f);

    Stick(1.0f, 0.0f); // walk along +x (0°)
    Step(14);          // 0.28 s of movement: still held
    EXPECT_FLOAT_EQ(Facing().TopDir, 90.0f);

    float previous = Facing().TopDir;
    int swingSteps = 0;
    while (Facing().TopDir != 0.0f && swingSteps < 100) {
        Step();
        ++swingSteps;
        EXPECT_LE(Facing().TopDir, previous) << "the swing goes the short way, toward 0";
        EXPECT_GE(Facing().TopDir, 0.0f);
        previous = Facing().TopDir;
    }
    // One or two steps end the hold, then 25 steps of blend; the 0.5 s include the blend's first step.
    EXPECT_GE(swingSteps, 26);
    EXPECT_LE(swingSteps, 28);

    Stick(0.0f, 1.0f);
    Step();
    EXPECT_FLOAT_EQ(Facing().TopDir, 90.0f) << "after the swing the facing follows the movement at once";
}

} // namespace

/// The hero's Speed ability and the push it gives along the stick.
struct SpeedCase {
    float ability;
    float expectedFactor;
};

class SpeedAbilityFixture : public wb::test::BattleFixture,
                            public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedAbilityFixture, TheSpeedAbilityScalesTheWalk) {
    wb::test::NullPlayerData data;
    data.abilities[Ability::Speed] = GetParam().ability;
    MakeHero();
    AddPhysicsSystems(std::make_unique<PlayerMoveSystem>());
    Init(static_cast<IPlayerData*>(&data));
    hero.Get<InputEventComponent>().Direction = {0.0f, 1.0f, 0.0f};
    Frames(1, STEP);
    EXPECT_NEAR(heroBody->Velocity().z, GetParam().expectedFactor * 4.0f * 15.0f * STEP, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(PlayerMoveSystem, SpeedAbilityFixture,
                         ::testing::Values(SpeedCase{1.0f, 1.0f}, SpeedCase{1.4f, 1.4f},
                                           // no value yet (before the player data's setup): own speed
                                           SpeedCase{0.0f, 1.0f}));
