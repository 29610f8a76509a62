/*
 * Checks how the on-screen, keyboard and slider joysticks turn input into axis values, button
 * states and change events. TouchJoystick receives pointer events made from world points, while
 * the tap and slider joysticks are called directly. The keyboard and simple touch joysticks read
 * the Input module, so their tests send SDL events and then run a frame before looking at the
 * result. Releasing or clearing brings the axes back to zero, except for the sliders, which keep
 * their values.
 */
#include "ControlsFixture.h"
#include "toolkit/controls/KeyboardJoystick.h"
#include "toolkit/controls/SimpleTouchJoystick.h"
#include "toolkit/controls/SlidersJoystick.h"
#include "toolkit/controls/TapTouchJoystick.h"
#include "toolkit/controls/TouchJoystick.h"

#include <cmath>

namespace {

// Leaves room for float error, as drag positions go from world to screen and back.
constexpr float EPS = 1e-4f;

void ExpectVec(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, EPS) << what;
    EXPECT_NEAR(actual.y, expected.y, EPS) << what;
}

struct DragCase {
    const char* name;
    /// Where the pointer is dragged, in radii from the joystick's centre.
    glm::vec2 to;
    // The knob follows the pointer up to one radius, so this vector is never longer than 1 in the
    // cases below.
    glm::vec2 knobInRadii;
    // Has length 1 even when the knob is only part of the way out.
    glm::vec2 direction;
};

class TouchJoystickDrag : public ControlsFixture, public ::testing::WithParamInterface<DragCase> {
protected:
    TouchJoystickDrag() {
        joystick.GetTransform().SetPosition(centre);
        joystick.handle = &knob;
        Frames(1); // takes the main camera
    }
    // Members are built in the order written: the stick must exist before the knob can become its
    // child, and both before the constructor body links them.
    const glm::vec3 centre{2.0f, 1.0f, 0.0f};
    wb::GameObject& base = engine.CreateObject("Stick");
    TouchJoystick& joystick = base.AddComponent<TouchJoystick>();
    wb::GameObject& knob = engine.CreateObject("Knob", &base.GetTransform());
};

// For a drag of half a radius north, the knob and DirectionNoNormalized read (0, 0.5) while
// Direction reads (0, 1). Distances are divided by the joystick's own radius, so the cases hold
// for whatever radius it has.
TEST_P(TouchJoystickDrag, KnobStaysWithinItsRadiusAndLetGoReadsZero) {
    const DragCase& c = GetParam();
    const float r = joystick.radius;
    std::vector<glm::vec2> changes;
    joystick.OnChangeAxis.Add([&](glm::vec2 d) { changes.push_back(d); });

    joystick.OnBeginDrag(At(centre));
    EXPECT_TRUE(joystick.TouchingNow);
    // OnChangeAxis passes the difference from the previous Direction rather than the new value, so
    // the old one is kept for the comparison.
    const glm::vec2 before = joystick.Direction;
    joystick.OnDrag(At(centre + glm::vec3(c.to * r, 0.0f)));
    ExpectVec(glm::vec2(knob.GetTransform().Position() - centre) / r, c.knobInRadii, "knob");
    ExpectVec(joystick.DirectionNoNormalized, c.knobInRadii, "DirectionNoNormalized");
    ExpectVec(joystick.Direction, c.direction, "Direction");
    ASSERT_EQ(changes.size(), 1u);
    ExpectVec(changes[0], c.direction - before, "the change of Direction");

    joystick.OnEndDrag(At(centre + glm::vec3(c.to * r, 0.0f)));
    EXPECT_FALSE(joystick.TouchingNow);
    EXPECT_EQ(knob.GetTransform().LocalPosition(), glm::vec3(0.0f));
    ExpectVec(joystick.Direction, {0.0f, 0.0f}, "released");
    ExpectVec(joystick.DirectionNoNormalized, {0.0f, 0.0f}, "released");
}

const float DIAGONAL = std::sqrt(0.5f);

INSTANTIATE_TEST_SUITE_P(
    Paths, TouchJoystickDrag,
    ::testing::Values(DragCase{"ThreeRadiiEast", {3.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}},
                      DragCase{"HalfARadiusNorth", {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 1.0f}},
                      DragCase{"FarNorthWest", {-4.0f, 4.0f}, {-DIAGONAL, DIAGONAL}, {-DIAGONAL, DIAGONAL}}),
    [](const auto& info) { return std::string(info.param.name); });

// Shooting is switched on twice, once through each pair of methods, yet OnShootingNow is raised
// once over the whole sequence.
TEST_F(ControlsFixture, TouchJoystickShootingButton) {
    auto& joystick = engine.CreateObject("Stick").AddComponent<TouchJoystick>();
    int shots = 0;
    joystick.OnShootingNow.Add([&] { ++shots; });
    joystick.OnPressedDownShooting();
    EXPECT_TRUE(joystick.Shooting);
    joystick.OnPressedUpShooting();
    joystick.OnPressedShootingButton(true);
    EXPECT_TRUE(joystick.Shooting);
    joystick.OnPressedShootingButton(false);
    EXPECT_FALSE(joystick.Shooting);
    EXPECT_EQ(shots, 1);
}

struct ButtonsCase {
    bool left;
    bool right;
    float horizontal;
    // Expected vertical value before scaling: the tap joystick reads it as it is, the keyboard one
    // multiplied by vertKoeff.
    float verticalSign;
};

class TwoButtons : public ControlsFixture, public ::testing::WithParamInterface<ButtonsCase> {};

TEST_P(TwoButtons, TapAndKeyboardJoysticksMapTheirButtonsAlike) {
    const ButtonsCase& c = GetParam();
    auto& tap = engine.CreateObject("Tap").AddComponent<TapTouchJoystick>();
    auto& keys = engine.CreateObject("Keys").AddComponent<KeyboardJoystick>();
    // A factor other than 1 makes the scaling visible: with both buttons held, tap reads -1 and
    // keys reads -2.
    keys.vertKoeff = 2.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(tap.Vertical(), 1.0f) << "forward from the start";
    EXPECT_FLOAT_EQ(keys.Vertical(), 2.0f);

    tap.OnPressedLeft(c.left);
    tap.OnPressedRight(c.right);
    Send(wb::test::Key(SDL_SCANCODE_LEFT, c.left));
    Send(wb::test::Key(SDL_SCANCODE_RIGHT, c.right));
    // The key events take effect on the keyboard joystick in this frame; the tap joystick was
    // already set by the calls above.
    Frames(1);
    for (const TwoButtonJoystick* j :
         {static_cast<TwoButtonJoystick*>(&tap), static_cast<TwoButtonJoystick*>(&keys)}) {
        EXPECT_FLOAT_EQ(j->Horizontal(), c.horizontal);
        EXPECT_FALSE(j->PressedButton(0));
    }
    EXPECT_FLOAT_EQ(tap.Vertical(), c.verticalSign);
    EXPECT_FLOAT_EQ(keys.Vertical(), 2.0f * c.verticalSign);

    tap.Clear();
    keys.Clear();
    EXPECT_FLOAT_EQ(tap.Horizontal() + tap.Vertical() + keys.Horizontal() + keys.Vertical(), 0.0f);
    // Clear also resets the factor, so a caller that wants 2 must set it again afterwards.
    EXPECT_FLOAT_EQ(keys.vertKoeff, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Flags, TwoButtons,
                         ::testing::Values(ButtonsCase{false, false, 0.0f, 1.0f},
                                           ButtonsCase{false, true, 1.0f, 1.0f},
                                           ButtonsCase{true, false, -1.0f, 1.0f},
                                           ButtonsCase{true, true, 0.0f, -1.0f}));

TEST_F(ControlsFixture, SlidersJoystickTakesSliderValuesAndOneButton) {
    auto& sliders = engine.CreateObject("Sliders").AddComponent<SlidersJoystick>();
    sliders.OnSliderAngle(0.25f);
    sliders.OnSliderPower(0.5f);
    EXPECT_FLOAT_EQ(sliders.Horizontal(), 0.25f);
    EXPECT_FLOAT_EQ(sliders.Vertical(), 0.5f);
    sliders.OnPressedSailOnOff();
    EXPECT_FLOAT_EQ(sliders.Horizontal(), 0.75f);
    sliders.OnPressedButton(true);
    EXPECT_TRUE(sliders.PressedButton(0));
    EXPECT_TRUE(sliders.PressedButton(3)) << "one button whatever the index";
    sliders.Clear();
    EXPECT_FALSE(sliders.PressedButton(0));
    EXPECT_FLOAT_EQ(sliders.Horizontal(), 0.75f) << "clearing keeps the sliders";
    // A single value fills both components of dir.
    sliders.OnValueAnglePower(0.4f);
    EXPECT_EQ(sliders.dir, glm::vec2(0.4f));
}

TEST_F(ControlsFixture, SimpleTouchJoystickDeflectsFullyAtATenthOfTheWidthAndReleasesToZero) {
    auto& joystick = engine.CreateObject("Stick").AddComponent<SimpleTouchJoystick>();
    Frames(1);
    Send(wb::test::MouseButton(true, 300, 900));
    Frames(1);
    EXPECT_TRUE(joystick.pressed);
    ExpectVec(joystick.dir, {0.0f, 0.0f}, "at the press");
    // A tenth of 720 px is 72 px: 36 px right and 18 px up (window y grows down) is (0.5, 0.25).
    Send(wb::test::MouseMove(336, 882));
    Frames(1);
    ExpectVec(joystick.dir, {0.5f, 0.25f}, "part way");
    // Measured from the press at (300, 900), this is 200 px left and 300 px down, or about -2.8
    // and -4.2 before each axis is limited to -1.
    Send(wb::test::MouseMove(100, 1200));
    Frames(1);
    ExpectVec(joystick.dir, {-1.0f, -1.0f}, "each axis clamped");
    Send(wb::test::MouseButton(false, 100, 1200));
    Frames(1);
    EXPECT_FALSE(joystick.pressed);
    ExpectVec(joystick.dir, {0.0f, 0.0f}, "released");
}

} // namespace
