/*
 * Runs a Joystick component inside a live engine and checks how events and its object's active
 * state show up in the axes. SDL events go to the Input module, the next engine frame applies
 * them, and a Reader on a second object samples the axis from its own Update. Events therefore
 * have to be handed over before the Frame call that should show them.
 */
#include "InputEvents.h"
#include "platform/input/Input.h"
#include "platform/input/Joystick.h"

#include <gtest/gtest.h>

namespace wb {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

/// Reads the joystick in its frame update, as the battle's input system does.
class Reader : public Component {
public:
    Handle<Joystick> joystick;
    float horizontal = 0.0f;
    bool pressedSeen = false;

protected:
    void Update() override {
        horizontal = joystick->Horizontal();
        pressedSeen = GetEngine().Module<Input>().State().PointerPressed();
    }
};

class JoystickComponentTest : public testing::Test {
protected:
    void SetUp() override {
        input.State().SetWindowSize(1000, 800);
        GameObject& go = engine.CreateObject("Joystick");
        joystick = &go.AddComponent<Joystick>();
        reader = &engine.CreateObject("Reader").AddComponent<Reader>();
        reader->joystick = joystick;
    }

    // Declared before input, whose initializer asks the engine for its module: members are
    // initialized in declaration order.
    Engine engine{1};
    Input& input = engine.Module<Input>();
    Joystick* joystick = nullptr;
    Reader* reader = nullptr;
};

TEST_F(JoystickComponentTest, EventsBeforeAFrameReachTheFramesUpdatesAndEndWithIt) {
    input.HandleEvent(test::MouseButton(true, 500, 600));
    // The drag is 80 px and the stick's radius is a tenth of the shorter side, 800 / 10 = 80, so
    // the axis reads a full 1.
    input.HandleEvent(test::MouseMove(580, 600));
    engine.Frame(FRAME);
    EXPECT_FLOAT_EQ(reader->horizontal, 1.0f); // sampled before the frame updates
    EXPECT_TRUE(reader->pressedSeen);
    engine.Frame(FRAME);
    EXPECT_FALSE(reader->pressedSeen); // the press belonged to the first frame
    EXPECT_TRUE(joystick->IsPressed());
}

TEST_F(JoystickComponentTest, HidingTheObjectHidesTheStick) {
    input.HandleEvent(test::MouseButton(true, 500, 600));
    input.HandleEvent(test::MouseMove(580, 600));
    engine.Frame(FRAME);
    joystick->Owner().SetActive(false); // the battle's pause
    EXPECT_FLOAT_EQ(joystick->Horizontal(), 0.0f);
    EXPECT_FALSE(joystick->Control().Visual().visible);
    input.HandleEvent(test::MouseMove(420, 600));
    engine.Frame(FRAME);
    EXPECT_FLOAT_EQ(joystick->Horizontal(), 0.0f);

    joystick->Owner().SetActive(true);
    input.HandleEvent(test::Key(SDL_SCANCODE_LEFT, true));
    engine.Frame(FRAME);
    EXPECT_FLOAT_EQ(reader->horizontal, -1.0f);
}

TEST_F(JoystickComponentTest, TheInterfaceHitTestReachesJoysticksMadeLater) {
    input.SetInterfaceHitTest([](glm::vec2) { return true; }); // everything is a button
    // The hit test was set after the fixture's joystick was made and before this one, so the two
    // expectations cover both orders.
    auto& later = engine.CreateObject("Later").AddComponent<Joystick>();
    input.HandleEvent(test::MouseButton(true, 500, 600));
    engine.Frame(FRAME);
    EXPECT_FALSE(later.Control().Visual().visible);
    EXPECT_FALSE(joystick->Control().Visual().visible);
}

} // namespace
} // namespace wb
