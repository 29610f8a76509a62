/*
 * Drives the moving and turning components through known stretches of time and compares the
 * transforms with values worked out by hand. Fields are set before the frames that use them, then
 * the engine runs and the result is read. The hover test reads its random angles back from the
 * component, and the row test runs one body over a table of cases.
 */
#include "EffectsFixture.h"
#include "platform/core/MathUtil.h"
#include "platform/ui/RectTransform.h"
#include "toolkit/effects/GroundRowMover.h"
#include "toolkit/effects/ObjectFlyOnPlaceAnimator.h"
#include "toolkit/effects/ObjectMover.h"
#include "toolkit/effects/StartMover.h"
#include "toolkit/effects/StartRotator.h"

#include <cmath>

namespace {

using Movers = EffectsFixture;

TEST_F(Movers, ObjectMoverCrossesTenUnitsInOneSecondFacingMinusItsBearing) {
    auto& mover = Place<ObjectMover>();
    Frames(1);
    int overs = 0;
    // Ten units with a value of 0.1 take 1 s, or sixteen frames, each worth 10 / 16 = 0.625 along
    // z.
    mover.MoveNow({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f}, 0.1f, [&] { ++overs; });
    // Travel along +z has a bearing of 90 degrees from the x axis, so the yaw is -90.
    EXPECT_LT(wb::math::Angle(mover.GetTransform().Rotation(), wb::math::Euler(0.0f, -90.0f, 0.0f)), 1e-3f);
    Frames(8);
    EXPECT_FLOAT_EQ(mover.GetTransform().Position().z, 5.0f) << "half way after half a second";
    Frames(7);
    EXPECT_EQ(overs, 0);
    Frames(1);
    EXPECT_EQ(overs, 1) << "done after one second";
    // The sixteenth frame reports the end without placing the object on the target, so z stays at
    // 15/16 of ten.
    EXPECT_FLOAT_EQ(mover.GetTransform().Position().z, 9.375f) << "the last frame before the time was up";
}

TEST_F(Movers, HoverGrowsToItsRadiusAroundTheStartWithoutTouchingTheEnginesGenerator) {
    // Has the same seed as the fixture's engine. Had the hover drawn its angles from the engine's
    // generator, the two would be out of step at the final comparison.
    wb::Engine twin{1};
    auto& hover = Place<ObjectFlyOnPlaceAnimator>();
    hover.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    hover.radius = {2.0f, 1.0f};
    hover.speed = 0.01f;
    engine.Frame(0.1f);
    EXPECT_EQ(hover.initPos, glm::vec3(1.0f, 2.0f, 3.0f));
    for (float a : {hover.angleK.x, hover.angleK.y}) {
        EXPECT_GE(a, 11.0f);
        EXPECT_LE(a, 299.0f);
    }
    for (int i = 0; i < 4; ++i)
        engine.Frame(0.1f); // 25 physics steps in all
    // The offset grows with k, and k also drives the angle. With angleK.x = 100 the angle is 0.5 *
    // 100 * 0.01 = 0.5, so x = 1 + 0.5 * 2 * cos(0.5), about 1.878.
    const float k = hover.k;
    ASSERT_NEAR(k, 0.5f, 1e-4f);
    const glm::vec3 p = hover.GetTransform().Position();
    EXPECT_NEAR(p.x, 1.0f + 0.5f * 2.0f * std::cos(k * hover.angleK.x * 0.01f), 1e-4f);
    EXPECT_NEAR(p.y, 2.0f + 0.5f * 1.0f * std::sin(0.01f * k * hover.angleK.y), 1e-4f);
    EXPECT_FLOAT_EQ(p.z, 3.0f);
    EXPECT_EQ(engine.Rng().Range(0, 1000000), twin.Rng().Range(0, 1000000));
}

TEST_F(Movers, RotatorTurnsAtItsRateAndStartMoverPlacesItsElement) {
    auto& rotator = Place<StartRotator>();
    rotator.rotateValues = {0.0f, 90.0f, 0.0f};
    auto& placer = Place<StartMover>("element");
    auto& rect = placer.Owner().AddComponent<wb::RectTransform>();
    // Set before the first frame runs, since toPos is expected to hold this position afterwards.
    placer.GetTransform().SetPosition({4.0f, 5.0f, 0.0f});
    placer.startAnchoredPos = {-300.0f, 20.0f};
    Frames(16);
    EXPECT_NEAR(rotator.GetTransform().EulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(placer.toPos, glm::vec3(4.0f, 5.0f, 0.0f));
    placer.StartMoveNow();
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(-300.0f, 20.0f));
}

struct RowCase {
    const char* name;
    glm::vec2 speed;
    bool local;
    bool forX;
    // A tile past this gets wrap added: at -3.125 a wrap of 6 takes it to 2.875, which keeps the
    // overshoot, so no distance is lost.
    float limit;
    float wrap;
    glm::vec3 parentPosition;
    /// Local position along the moving axis after each of four seconds.
    float expected[4];
    // Index into the position vector: 0 for x, 1 for y.
    int axis;
};

class GroundRow : public EffectsFixture, public ::testing::WithParamInterface<RowCase> {};

TEST_P(GroundRow, MovesAndWrapsPastItsLimit) {
    const RowCase& c = GetParam();
    wb::GameObject& ground = engine.CreateObject("ground");
    ground.GetTransform().SetPosition(c.parentPosition);
    wb::GameObject& tile = engine.CreateObject("tile", &ground.GetTransform());
    auto& row = tile.AddComponent<GroundRowMover>();
    row.offsetSpeed = c.speed;
    row.offsetForLocalPos = c.local;
    row.forY = !c.forX;
    row.forX = c.forX;
    // Both axes get the same numbers, so forX and forY alone choose which one wraps.
    row.afterPosY = row.afterPosX = c.limit;
    row.translateForY = row.translateForX = c.wrap;
    // Sixteen frames are 1 s, a move of 2. LocalDown goes from 0 to -2, then to -4 + 6 = 2, then
    // to 0 and -2.
    for (float expected : c.expected) {
        Frames(16);
        EXPECT_NEAR(tile.GetTransform().LocalPosition()[c.axis], expected, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GroundRow,
    ::testing::Values(
        // Down at 2/s: just past -3 it jumps up by 6 and goes on down from there.
        RowCase{"LocalDown", {0.0f, -2.0f}, true, false, -3.0f, 6.0f, {}, {-2.0f, 2.0f, 0.0f, -2.0f}, 1},
        // Up at 2/s: just past 3 it jumps down by 6.
        RowCase{"LocalUp", {0.0f, 2.0f}, true, false, 3.0f, -6.0f, {}, {2.0f, -2.0f, 0.0f, 2.0f}, 1},
        // A world limit, parent at x = 2: world x falls below -3 once local x is below -5.
        RowCase{"WorldLeft",
                {-2.0f, 0.0f},
                false,
                true,
                -3.0f,
                6.0f,
                {2.0f, 0.0f, 0.0f},
                {-2.0f, -4.0f, 0.0f, -2.0f},
                0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
