/*
 * Checks how the hero's facing and movement bearings, both in degrees on the ground plane, become
 * a model rotation and the animator's "move" and "move-dir" parameters. GetMoveDir is tested alone
 * on sector edges; the fixture tests then set bearings on a built hero and read the model's
 * transform and animator back.
 */
#include "support/BattleFixture.h"

#include <cmath>
#include <limits>

namespace {

// topDir is the facing and bottomDir the movement; expected is the sector index 0 to 7, or -1 when
// a bearing is NaN.
struct MoveDirCase {
    float topDir, bottomDir;
    int expected;
};

class MoveDirSectors : public ::testing::TestWithParam<MoveDirCase> {};

TEST_P(MoveDirSectors, NameTheMovementRelativeToTheFacing) {
    const MoveDirCase c = GetParam();
    EXPECT_EQ(MainPersAnimatorComponent::GetMoveDir(c.topDir, c.bottomDir), c.expected)
        << "facing " << c.topDir << ", moving " << c.bottomDir;
}

// d = 90 - facing + movement: straight sectors are 30° wide, diagonal ones 60°, lower edges included.
INSTANTIATE_TEST_SUITE_P(
    Edges, MoveDirSectors,
    ::testing::Values(MoveDirCase{90, 90, 0}, MoveDirCase{90, 75, 0}, MoveDirCase{90, 104.9f, 0},
                      MoveDirCase{90, 105, 7}, MoveDirCase{90, 164.9f, 7}, MoveDirCase{90, 165, 6},
                      MoveDirCase{90, 195, 5}, MoveDirCase{90, 255, 4}, MoveDirCase{90, 270, 4},
                      MoveDirCase{90, 285, 3}, MoveDirCase{90, 345, 2}, MoveDirCase{90, 0, 2},
                      MoveDirCase{90, 14.9f, 2}, MoveDirCase{90, 15, 1}, MoveDirCase{90, 74.9f, 1},
                      MoveDirCase{0, 0, 0},     // facing +x, moving +x
                      MoveDirCase{180, 0, 4},   // d = -90 wraps up to 270
                      MoveDirCase{0, 270, 2},   // d = 360 wraps down to 0
                      MoveDirCase{-90, 300, 7}, // d = 480 wraps down to 120
                      MoveDirCase{90, std::numeric_limits<float>::quiet_NaN(), -1}));

class FacingFixture : public wb::test::BattleFixture {};

TEST_F(FacingFixture, TopDirTurnsTheModelToFaceItsBearing) {
    MakeHero();
    MainPersAnimatorComponent& facing = hero.Get<MainPersAnimatorComponent>();
    for (float bearing : {0.0f, 90.0f, 135.0f, 270.0f, -45.0f}) {
        // The tilt is set again for each bearing, so every pass shows that SetTopDirNow overwrites
        // the whole rotation.
        heroAnimator->GetTransform().SetEulerAngles({30.0f, 0.0f, 10.0f});
        facing.SetTopDirNow(bearing);
        const glm::vec3 forward = heroAnimator->GetTransform().Forward();
        const float rad = glm::radians(bearing);
        // Bearing 0 is +x and 90 is +z, so 135 must give about (-0.707, 0, 0.707). The list
        // includes -45 because the setter must also take bearings outside 0 to 360.
        EXPECT_NEAR(forward.x, std::cos(rad), 1e-4f) << bearing;
        EXPECT_NEAR(forward.y, 0.0f, 1e-4f) << "an earlier tilt is replaced";
        EXPECT_NEAR(forward.z, std::sin(rad), 1e-4f) << bearing;
    }
}

// -90 is stored as 270, and with the facing at 90 that gives d = 90 - 90 + 270 = 270, sector 4.
// 450 is stored as 90, which would be sector 0, but with the moving flag false "move-dir" is left
// alone.
TEST_F(FacingFixture, BottomDirWrapsAndTellsTheAnimatorOnlyWhileMoving) {
    MakeHero();
    MainPersAnimatorComponent& facing = hero.Get<MainPersAnimatorComponent>();
    facing.SetTopDirNow(90.0f);

    facing.SetBottomDir(-90.0f, true);
    EXPECT_FLOAT_EQ(facing.BottomDir, 270.0f);
    EXPECT_TRUE(heroAnimator->GetBool("move"));
    EXPECT_EQ(heroAnimator->GetInteger("move-dir"), 4) << "moving away from the facing";

    facing.SetBottomDir(450.0f, false);
    EXPECT_FLOAT_EQ(facing.BottomDir, 90.0f);
    EXPECT_FALSE(heroAnimator->GetBool("move"));
    EXPECT_EQ(heroAnimator->GetInteger("move-dir"), 4) << "standing keeps the last direction";
    EXPECT_FLOAT_EQ(facing.TopDir, 90.0f);
}

// The offset is 0 along x and -3 along z, a bearing of -90, returned as 270.
TEST_F(FacingFixture, TopDirForIsTheGroundBearingInZeroTo360) {
    MakeHero();
    wb::GameObject& from = engine.CreateObject("From");
    wb::GameObject& to = engine.CreateObject("To");
    from.GetTransform().SetPosition({1.0f, 0.0f, 1.0f});
    to.GetTransform().SetPosition({1.0f, 5.0f, -2.0f}); // straight toward -z; height does not count
    EXPECT_NEAR(hero.Get<MainPersAnimatorComponent>().GetTopDirFor(from.GetTransform(), to.GetTransform()),
                270.0f, 1e-3f);
}

} // namespace
