/*
 * Feeds hand-built SDL events into the input state, frame by frame, and reads back what a game
 * would ask for. Presses and releases last one frame, while held state lasts until something ends
 * it. The tests cover the pointer shared by mouse and touch, keys, loss of focus, controllers, and
 * the three ways to go back. Positions come out in pixels, whichever device they came from.
 */
#include "platform/input/InputState.h"
#include "InputEvents.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace wb {
namespace {

class InputStateTest : public testing::Test {
protected:
    // Sides of 1000 and 800 turn touch shares into round pixels: (0.25, 0.5) becomes (250, 400).
    void SetUp() override { input.SetWindowSize(1000, 800); }
    /// One frame: its presses start fresh, then its events arrive.
    void Frame(std::initializer_list<SDL_Event> events = {}) {
        // Must come before the events, because it clears the presses and releases of the frame
        // before. Called after them, it would wipe the ones just recorded.
        input.BeginFrame();
        for (const SDL_Event& e : events)
            input.HandleEvent(e);
    }
    InputState input;
};

TEST_F(InputStateTest, MouseAndTouchDriveOnePrimaryPointer) {
    Frame({test::MouseButton(true, 100, 200)});
    EXPECT_TRUE(input.PointerPressed());
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(100, 200));

    // A finger while the mouse holds the pointer is not the primary pointer.
    Frame({test::Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), test::MouseMove(150, 210)});
    // The press belongs to the finger that was ignored, and the position follows the mouse. Finger
    // 7 is never lifted in this test, yet finger 9 can take the pointer once the mouse lets go.
    EXPECT_FALSE(input.PointerPressed());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(150, 210));

    Frame({test::MouseButton(false, 160, 220)});
    EXPECT_TRUE(input.PointerReleased());
    EXPECT_FALSE(input.PointerHeld());

    // Touches arrive in shares of the window; SDL's mouse copy of a touch is not a second press.
    Frame(
        {test::Finger(SDL_FINGERDOWN, 9, 0.25f, 0.5f), test::MouseButton(true, 250, 400, SDL_TOUCH_MOUSEID)});
    EXPECT_TRUE(input.PointerPressed());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(250, 400));
    // The mouse copy of the touch reports a release while finger 9 is still down. It must be
    // ignored, or the drag would end here; the motion then moves the pointer to 0.5 * 1000 = 500
    // and 0.75 * 800 = 600.
    Frame({test::MouseButton(false, 250, 400, SDL_TOUCH_MOUSEID),
           test::Finger(SDL_FINGERMOTION, 9, 0.5f, 0.75f)});
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(500, 600));
    Frame({test::Finger(SDL_FINGERUP, 9, 0.5f, 0.75f)});
    EXPECT_FALSE(input.PointerHeld());
}

TEST_F(InputStateTest, ATapWithinOneFrameStillCountsAsAPress) {
    // Both events arrive before the state is read, so press and release have to be recorded apart
    // from the held flag, which is already false again.
    Frame({test::MouseButton(true, 10, 10), test::MouseButton(false, 10, 10)});
    EXPECT_TRUE(input.PointerPressed());
    EXPECT_TRUE(input.PointerReleased());
    EXPECT_FALSE(input.PointerHeld());
    Frame();
    EXPECT_FALSE(input.PointerPressed());
    EXPECT_FALSE(input.PointerReleased());
}

TEST_F(InputStateTest, MousePointsBecomePixelsOnHighDensityScreens) {
    // The third argument is pixels per window point, so the mouse at (100, 200) reads as (200,
    // 400).
    input.SetWindowSize(2000, 1600, 2.0f);
    Frame({test::MouseButton(true, 100, 200)});
    EXPECT_EQ(input.PointerPosition(), glm::vec2(200, 400));
}

TEST_F(InputStateTest, KeysArePressedOnceAndHeldUntilReleased) {
    Frame({test::Key(SDL_SCANCODE_W, true)});
    EXPECT_TRUE(input.KeyPressed(SDL_SCANCODE_W));
    Frame({test::Key(SDL_SCANCODE_W, true, true)}); // the keyboard's auto-repeat
    EXPECT_FALSE(input.KeyPressed(SDL_SCANCODE_W));
    EXPECT_TRUE(input.KeyHeld(SDL_SCANCODE_W));
    Frame({test::Key(SDL_SCANCODE_W, false)});
    EXPECT_FALSE(input.KeyHeld(SDL_SCANCODE_W));
}

TEST_F(InputStateTest, LosingTheFocusLetsGoOfKeysAndThePointer) {
    Frame({test::Key(SDL_SCANCODE_D, true), test::MouseButton(true, 10, 10)});
    // No key-up or button-up is sent, so the loss of focus alone must end both, and the pointer
    // still reports a release.
    Frame({test::FocusLost()});
    EXPECT_FALSE(input.KeyHeld(SDL_SCANCODE_D));
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_TRUE(input.PointerReleased());
}

TEST_F(InputStateTest, TheLeftStickOfTheLastControllerUsedPointsUp) {
    // SDL's vertical axis grows downwards, so the lowest value means fully up and reads as +1 once
    // the sign is turned.
    Frame({test::PadAxis(3, SDL_CONTROLLER_AXIS_LEFTX, 32767),
           test::PadAxis(3, SDL_CONTROLLER_AXIS_LEFTY, -32768)});
    EXPECT_EQ(input.GamepadStick(), glm::vec2(1.0f, 1.0f)); // SDL's -32768 is kept within [-1, 1]
    Frame({test::PadAxis(5, SDL_CONTROLLER_AXIS_LEFTX, -16384)});
    // The tolerance accepts -16384 divided by either 32768 or 32767, which give -0.5 and about
    // -0.50002.
    EXPECT_NEAR(input.GamepadStick().x, -0.5f, 1e-4f);
    // Unplugging the controller in use leaves no stick stuck where it was.
    Frame({test::PadRemoved(5)});
    // Controller 3 sent nothing new, so its last stick position was kept while controller 5 was in
    // use and applies again.
    EXPECT_EQ(input.GamepadStick(), glm::vec2(1.0f, 1.0f));
    Frame({test::PadRemoved(3)});
    EXPECT_EQ(input.GamepadStick(), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(input.GamepadCount(), 0);
}

TEST_F(InputStateTest, EscapeTheSystemBackKeyAndControllerBAreBack) {
    for (const SDL_Event& e : {test::Key(SDL_SCANCODE_ESCAPE, true), test::Key(SDL_SCANCODE_AC_BACK, true),
                               test::PadButton(1, SDL_CONTROLLER_BUTTON_B, true)}) {
        // Earlier keys stay held as the loop goes on, so each new source must count as a press of
        // its own.
        Frame({e});
        EXPECT_TRUE(input.BackPressed()) << e.type;
        Frame(); // held on, but back is one press
        EXPECT_FALSE(input.BackPressed()) << e.type;
    }
    Frame({test::PadButton(1, SDL_CONTROLLER_BUTTON_A, true)});
    EXPECT_FALSE(input.BackPressed());
    EXPECT_TRUE(input.GamepadPressed(SDL_CONTROLLER_BUTTON_A));
}

} // namespace
} // namespace wb
