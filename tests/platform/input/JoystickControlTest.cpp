#include "platform/input/JoystickControl.h"
#include "InputEvents.h"
#include "platform/input/InputState.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace wb {
namespace {

constexpr float DIAGONAL = 0.70710678f;

/// A 1000 × 800 window: the stick's radius is 80 px (a tenth of the shorter side) and presses
/// count from y = 280 down (the lower 65 %).
class JoystickControlTest : public testing::Test {
protected:
    void SetUp() override { input.SetWindowSize(1000, 800); }
    void Frame(std::initializer_list<SDL_Event> events = {}) {
        input.BeginFrame();
        for (const SDL_Event& e : events)
            input.HandleEvent(e);
        control.Update(input);
    }
    void ExpectAxes(float h, float v) {
        EXPECT_NEAR(control.Horizontal(), h, 1e-4f);
        EXPECT_NEAR(control.Vertical(), v, 1e-4f);
    }
    /// The axes for a drag of `share` of the radius straight right, after the dead zone.
    static float AfterDeadZone(float share) { return (share - 0.15f) / 0.85f; }

    InputState input;
    JoystickControl control;
};

TEST_F(JoystickControlTest, TheStickAppearsWherePressedAndIsClampedToItsRadius) {
    Frame({test::MouseButton(true, 500, 600)});
    JoystickVisual v = control.Visual();
    EXPECT_TRUE(v.visible);
    EXPECT_EQ(v.centre, glm::vec2(500, 600));
    EXPECT_FLOAT_EQ(v.radius, 80.0f);
    EXPECT_TRUE(control.IsPressed());
    ExpectAxes(0, 0);

    Frame({test::MouseMove(740, 600)}); // three radii east
    v = control.Visual();
    EXPECT_EQ(v.knobOffset, glm::vec2(80, 0));
    ExpectAxes(1, 0);

    Frame({test::MouseMove(500, 560)}); // half a radius up the screen: the vertical axis points up
    EXPECT_EQ(control.Visual().knobOffset, glm::vec2(0, -40));
    ExpectAxes(0, AfterDeadZone(0.5f));

    Frame({test::MouseMove(500 - 300, 600 + 400)}); // far down-left: on the circle, in that direction
    EXPECT_NEAR(glm::length(control.Visual().knobOffset), 80.0f, 1e-3f);
    ExpectAxes(-0.6f, -0.8f);

    Frame({test::MouseButton(false, 200, 1000)});
    EXPECT_FALSE(control.Visual().visible);
    EXPECT_FALSE(control.IsPressed());
    ExpectAxes(0, 0);

    // The next press makes a new stick where it lands, even when the drag arrives in the same frame.
    Frame({test::Finger(SDL_FINGERDOWN, 1, 0.1f, 0.9f), test::Finger(SDL_FINGERMOTION, 1, 0.1f, 0.8f)});
    EXPECT_EQ(control.Visual().centre, glm::vec2(100, 720));
    ExpectAxes(0, 1);
}

TEST_F(JoystickControlTest, SmallDeflectionsFallInTheDeadZone) {
    Frame({test::MouseButton(true, 500, 600)});
    for (const float share : {0.05f, 0.1f, 0.15f}) {
        Frame({test::MouseMove(500 + static_cast<int>(share * 80.0f), 600)});
        ExpectAxes(0, 0);
    }
    // Past the edge the axis starts from zero rather than jumping to 0.15.
    Frame({test::MouseMove(500 + 16, 600)}); // 0.2 of the radius
    ExpectAxes(AfterDeadZone(0.2f), 0);
    EXPECT_LT(control.Horizontal(), 0.1f);
}

TEST_F(JoystickControlTest, PressesOnTheInterfaceOrHighUpStartNoStick) {
    // A button in the lower left corner.
    control.SetInterfaceHitTest([](glm::vec2 p) { return p.x < 200 && p.y > 700; });
    Frame({test::MouseButton(true, 100, 750)});
    EXPECT_FALSE(control.Visual().visible);
    EXPECT_TRUE(control.IsPressed());
    // Dragging off the button does not turn the press into a stick.
    Frame({test::MouseMove(600, 500)});
    EXPECT_FALSE(control.Visual().visible);
    ExpectAxes(0, 0);
    Frame({test::MouseButton(false, 600, 500)});

    Frame({test::MouseButton(true, 500, 200)}); // above the stick's area (the HUD)
    EXPECT_FALSE(control.Visual().visible);
    Frame({test::MouseButton(false, 500, 200)});

    Frame({test::MouseButton(true, 500, 300)});
    EXPECT_TRUE(control.Visual().visible);
}

struct KeysCase {
    const char* name;
    std::vector<SDL_Scancode> keys;
    float horizontal;
    float vertical;
};

class JoystickKeys : public JoystickControlTest, public testing::WithParamInterface<KeysCase> {};

TEST_P(JoystickKeys, KeysMapToAxesOnTheUnitCircle) {
    input.BeginFrame();
    for (SDL_Scancode k : GetParam().keys)
        input.HandleEvent(test::Key(k, true));
    control.Update(input);
    ExpectAxes(GetParam().horizontal, GetParam().vertical);
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, JoystickKeys,
    testing::Values(KeysCase{"None", {}, 0, 0}, KeysCase{"W", {SDL_SCANCODE_W}, 0, 1},
                    KeysCase{"S", {SDL_SCANCODE_S}, 0, -1}, KeysCase{"A", {SDL_SCANCODE_A}, -1, 0},
                    KeysCase{"D", {SDL_SCANCODE_D}, 1, 0}, KeysCase{"Up", {SDL_SCANCODE_UP}, 0, 1},
                    KeysCase{"Down", {SDL_SCANCODE_DOWN}, 0, -1},
                    KeysCase{"Left", {SDL_SCANCODE_LEFT}, -1, 0},
                    KeysCase{"Right", {SDL_SCANCODE_RIGHT}, 1, 0},
                    // Diagonals have length one, like the stick at full deflection.
                    KeysCase{"WD", {SDL_SCANCODE_W, SDL_SCANCODE_D}, DIAGONAL, DIAGONAL},
                    KeysCase{"DownLeft", {SDL_SCANCODE_DOWN, SDL_SCANCODE_LEFT}, -DIAGONAL, -DIAGONAL},
                    KeysCase{"WAndUpDoNotAdd", {SDL_SCANCODE_W, SDL_SCANCODE_UP}, 0, 1},
                    KeysCase{"OppositesCancel", {SDL_SCANCODE_W, SDL_SCANCODE_S}, 0, 0},
                    KeysCase{"ThreeKeys", {SDL_SCANCODE_A, SDL_SCANCODE_D, SDL_SCANCODE_W}, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JoystickControlTest, TheControllerStickFeedsTheSameAxesPastItsDeadZone) {
    Frame({test::PadAxis(1, SDL_CONTROLLER_AXIS_LEFTX, 3000)}); // a drifting stick at rest
    ExpectAxes(0, 0);
    Frame({test::PadAxis(1, SDL_CONTROLLER_AXIS_LEFTX, -32768),
           test::PadAxis(1, SDL_CONTROLLER_AXIS_LEFTY, -32768)});
    ExpectAxes(-DIAGONAL, DIAGONAL); // a square corner read as the circle's edge
    // With a key the sum stays on the unit circle.
    Frame({test::PadAxis(1, SDL_CONTROLLER_AXIS_LEFTY, 0), test::Key(SDL_SCANCODE_W, true)});
    ExpectAxes(-DIAGONAL, DIAGONAL);
    // Sources add: the keys' diagonal pulled back by the stick held left.
    Frame({test::Key(SDL_SCANCODE_D, true)});
    ExpectAxes(DIAGONAL - 1.0f, DIAGONAL);
}

TEST_F(JoystickControlTest, AxesSetFromCodeHoldUntilReleased) {
    control.SetAxes(0.5f, -3.0f);
    ExpectAxes(0.5f, -1.0f);
    Frame({test::Key(SDL_SCANCODE_D, true)});
    ExpectAxes(0.5f, -1.0f);
    control.ReleaseAxes();
    Frame();
    ExpectAxes(1, 0);
}

TEST_F(JoystickControlTest, AHiddenStickLetsGoAndStartsNothing) {
    Frame({test::MouseButton(true, 500, 600), test::Key(SDL_SCANCODE_W, true)});
    Frame({test::MouseMove(580, 600)});
    control.Hide();
    EXPECT_FALSE(control.Visual().visible);
    ExpectAxes(0, 0);
    Frame({test::MouseMove(600, 600)});
    ExpectAxes(0, 0);
    // Shown again, the finger still down does not bring back the old stick, and keys count again.
    control.Show();
    Frame();
    EXPECT_FALSE(control.Visual().visible);
    ExpectAxes(0, 1);
}

} // namespace
} // namespace wb
