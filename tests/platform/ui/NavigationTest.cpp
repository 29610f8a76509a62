/*
 * Drives the focus without a pointer, through Navigate, Submit, Cancel and Focus, and checks where
 * Focused ends up and which buttons were clicked. The focus starts out hidden: the first Navigate
 * or Submit only shows it on the first control, and later calls move it or press what it is on.
 * Clicks arrive in the shared clicks list through a listener that MenuButton adds to each button.
 * The tests also cover what takes the focus away or steers it past a control.
 */
#include "UiFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

#include <string>
#include <vector>

namespace wb {
namespace {

/// A 400 x 200 screen with a menu column on the left (Start above Settings) and Quit on the right,
/// level with Settings.
class NavigationTest : public test::UiFixture {
protected:
    // The base constructor has already made the canvas, so elements can be added here. Start is
    // the highest of the three, and the tests rely on it being the first control to get the focus.
    NavigationTest() {
        start = &MenuButton("Start", {100, 150});
        settings = &MenuButton("Settings", {100, 50});
        quit = &MenuButton("Quit", {300, 60});
    }

    Button& MenuButton(const std::string& name, glm::vec2 centre, GameObject* parent = nullptr) {
        GameObject& o = Element(name, parent, {{0, 0}, {0, 0}, {0.5f, 0.5f}, centre, {120, 60}});
        o.AddComponent<Image>();
        auto& button = o.AddComponent<Button>();
        // The name is captured by value because it usually refers to a temporary string that is
        // gone before the first click.
        button.ClickListeners().Add([this, name] { clicks.push_back(name); });
        return button;
    }

    /// A full-screen dimming window, as a popup opens over a screen.
    GameObject& ModalWindow() {
        // Created after the screen's buttons, the window lies over them, and its Image covers the
        // whole canvas.
        GameObject& window = Element("Window", nullptr, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        window.AddComponent<Image>();
        return window;
    }

    Button* start = nullptr;
    Button* settings = nullptr;
    Button* quit = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(NavigationTest, TheFirstStepShowsTheFocusOnTheFirstControlAndLaterStepsMoveItThatWay) {
    EXPECT_EQ(Ui().Focused(), nullptr);
    EXPECT_TRUE(Ui().Navigate(UiDirection::Down));
    EXPECT_EQ(Ui().Focused(), start);

    struct Step {
        UiDirection direction;
        Selectable* expected;
        bool moved;
    };
    // Each step starts from where the last one ended, so their order matters. A step with nothing
    // on that side returns false and leaves the focus alone, as Right does on Quit; Up from Quit
    // reaches Start although it is far to the left.
    const std::vector<Step> steps = {
        {UiDirection::Down, settings, true}, {UiDirection::Right, quit, true},
        {UiDirection::Right, quit, false},   {UiDirection::Up, start, true},
        {UiDirection::Up, start, false},     {UiDirection::Down, settings, true},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(Ui().Navigate(steps[i].direction), steps[i].moved) << "step " << i;
        EXPECT_EQ(Ui().Focused(), steps[i].expected) << "step " << i;
    }
    EXPECT_TRUE(Ui().Submit());
    EXPECT_EQ(clicks, std::vector<std::string>{"Settings"});
}

TEST_F(NavigationTest, SubmitFirstShowsTheFocusWithoutClickingAndAPointerPressHidesIt) {
    EXPECT_TRUE(Ui().Submit());
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(Ui().Focused(), start);
    // Counted while the focus is shown, so it holds the button images plus the ring. The press
    // below must take away exactly the ring.
    const std::size_t withRing = Ui().BuildDrawList().quads.size();

    // The point (5, 5) is outside all three buttons, the nearest of which begins at (40, 20), so
    // the press hides the focus without clicking.
    Ui().PointerDown(Window({5, 5}));
    Ui().PointerUp(Window({5, 5}));
    EXPECT_EQ(Ui().Focused(), nullptr);
    EXPECT_EQ(Ui().BuildDrawList().quads.size(), withRing - 4) << "the ring is four strips";
}

TEST_F(NavigationTest, AWindowOnTopHidesTheControlsUnderItAndItsCancelButtonTakesBack) {
    Ui().Navigate(UiDirection::Down);
    ASSERT_EQ(Ui().Focused(), start);
    EXPECT_FALSE(Ui().Cancel()) << "no window to go back from";

    GameObject& window = ModalWindow();
    Button& resume = MenuButton("Resume", {200, 140}, &window);
    Button& back = MenuButton("Back", {200, 40}, &window);
    back.cancel = true;
    EXPECT_EQ(Ui().Focused(), nullptr) << "Start is under the window";
    Ui().Navigate(UiDirection::Down);
    EXPECT_EQ(Ui().Focused(), &resume);
    Ui().Navigate(UiDirection::Down);
    EXPECT_EQ(Ui().Focused(), &back);
    Ui().Navigate(UiDirection::Left);
    EXPECT_EQ(Ui().Focused(), &back) << "Settings is under the window";

    EXPECT_TRUE(Ui().Cancel());
    EXPECT_EQ(clicks, std::vector<std::string>{"Back"});
    // The Back listener only writes down the click, so the test closes the window itself and runs
    // a frame before it navigates again.
    engine.Destroy(window);
    engine.Frame(0.016f);
    Ui().Navigate(UiDirection::Down);
    EXPECT_EQ(Ui().Focused(), start) << "back on the screen below, at its first control";
}

TEST_F(NavigationTest, SwitchedOffAndNotNavigableControlsAreSkippedAndASliderStepsSideways) {
    start->interactable = false;
    quit->navigable = false;
    GameObject& track = Element("Volume", nullptr, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {300, 160}, {160, 30}});
    track.AddComponent<Image>();
    auto& volume = track.AddComponent<Slider>();
    volume.SetValue(0.5f);

    // Start is higher than Settings but switched off, so the slider at y = 160 is the first
    // candidate.
    Ui().Navigate(UiDirection::Down);
    EXPECT_EQ(Ui().Focused(), &volume) << "the highest control that can take the focus";
    Ui().Navigate(UiDirection::Right);
    // A sideways step changes the value by 0.1 and keeps the focus on the slider: 0.5 to 0.6, then
    // two steps left to 0.4.
    EXPECT_FLOAT_EQ(volume.Value(), 0.6f);
    Ui().Navigate(UiDirection::Left);
    Ui().Navigate(UiDirection::Left);
    EXPECT_FLOAT_EQ(volume.Value(), 0.4f);
    EXPECT_FALSE(Ui().Submit()) << "a slider has nothing to press";
    // Quit lies straight below the slider but is not navigable, so the focus goes on to Settings
    // at the far left.
    Ui().Navigate(UiDirection::Down);
    EXPECT_EQ(Ui().Focused(), settings);
}

TEST_F(NavigationTest, AnOnOffPairKeepsTheFocusWhereItWasWhenOneSwapsForTheOther) {
    Button& on = MenuButton("MusicOn", {300, 160});
    Button& off = MenuButton("MusicOff", {300, 160});
    off.Owner().SetActive(false);
    // Runs inside Submit: the focused button is hidden and its twin appears in the very same
    // rectangle, which is where the focus has to go.
    on.ClickListeners().Add([&] {
        on.Owner().SetActive(false);
        off.Owner().SetActive(true);
    });
    Ui().Focus(on);
    EXPECT_TRUE(Ui().Submit());
    EXPECT_EQ(Ui().Focused(), &off) << "not back at Start, the first control";
}

} // namespace
} // namespace wb
