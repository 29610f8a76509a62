/*
 * Drives UI focus, clicks and the back action with synthetic SDL events. The fixture builds a
 * canvas with two buttons whose listeners append their names to a shared list. Each test step
 * hands its events to the input module and then runs one engine frame, so a check sees the result
 * of exactly that frame.
 */
#include "platform/app/UiNavigationInput.h"
#include "input/InputEvents.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace wb {
namespace {

/// A pause window with Resume (cancel) over Quit, driven by keys and a gamepad through the input module.
class UiNavigationInputTest : public ::testing::Test {
protected:
    UiNavigationInputTest() {
        engine.Module<Input>();
        engine.Module<UiNavigationInput>();
        GameObject& canvas = engine.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>();
        resume = &Control(canvas, "Resume", 100.0f);
        resume->cancel = true;
        quit = &Control(canvas, "Quit", -100.0f);
    }

    // The name is captured by value in the listener, because the parameter does not outlive this
    // call. Resume at y 100 lies above Quit at -100, which is what gives up and down their meaning
    // in the tests.
    Button& Control(GameObject& canvas, const std::string& name, float y) {
        GameObject& o = engine.CreateObject(name, &canvas.GetTransform());
        o.AddComponent<RectTransform>().SetAnchoredPosition({0.0f, y});
        o.AddComponent<Image>();
        auto& button = o.AddComponent<Button>();
        button.ClickListeners().Add([this, name] { clicks.push_back(name); });
        return button;
    }

    // Events are handled in list order before the frame runs, so one call can hold both a release
    // and a new press. An empty list just lets a frame pass.
    void Frame(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events)
            engine.Module<Input>().HandleEvent(e);
        engine.Frame(1.0f / 60.0f);
    }
    bool BackUnhandled() { return engine.Module<UiNavigationInput>().BackUnhandled(); }

    Engine engine{1};
    Button* resume = nullptr;
    Button* quit = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(UiNavigationInputTest, ArrowsAndEnterOrTheDPadAndAPressTheFocusedButton) {
    Frame({test::Key(SDL_SCANCODE_DOWN, true)});
    // With nothing focused yet, the first press only picks a starting button and does not move
    // past it to Quit.
    EXPECT_EQ(engine.Module<UiModule>().Focused(), resume);
    // The key is still held from the frame before, so it is released first to make the second
    // press a new one.
    Frame({test::Key(SDL_SCANCODE_DOWN, false), test::Key(SDL_SCANCODE_DOWN, true)});
    Frame({test::Key(SDL_SCANCODE_RETURN, true)});
    EXPECT_EQ(clicks, std::vector<std::string>{"Quit"});

    Frame({test::PadButton(3, SDL_CONTROLLER_BUTTON_DPAD_UP, true)});
    Frame({test::PadButton(3, SDL_CONTROLLER_BUTTON_A, true)});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Quit", "Resume"}));
}

TEST_F(UiNavigationInputTest, BackClicksTheWindowsCancelButtonAndIsLeftToTheGameWithoutOne) {
    Frame({test::Key(SDL_SCANCODE_ESCAPE, true)});
    EXPECT_EQ(clicks, std::vector<std::string>{"Resume"});
    EXPECT_FALSE(BackUnhandled());

    // Quit stays visible, so this shows that a window with buttons but no active cancel button
    // leaves back to the game.
    resume->Owner().SetActive(false);
    Frame({test::Key(SDL_SCANCODE_ESCAPE, false), test::PadButton(3, SDL_CONTROLLER_BUTTON_B, true)});
    EXPECT_TRUE(BackUnhandled());
    Frame({});
    EXPECT_FALSE(BackUnhandled()) << "for one frame only";
}

} // namespace
} // namespace wb
