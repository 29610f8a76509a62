/*
 * Checks buttons and sliders from pointer input through to the calls they make. The fixture
 * registers a probe component's methods by name and puts the probe on a popup object. A control
 * finds its target through a UiCall, and the probe records the arguments it receives. Code can
 * also add listeners directly to a control, and the tests compare both routes, including what
 * happens when a control is locked or its popup is destroyed during a click.
 */
#include "UiFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "support/LogRecorder.h"

#include <string>
#include <vector>

namespace wb {
namespace {

/// A popup-like target with operations the controls call by name.
class UpgradeProbe : public Component {
public:
    void OnPressedSelectUpgrade(int index) { picks.push_back(index); }
    void OnSliderChangeValue(float v) { values.push_back(v); }
    void OnPressedClosePopup() { Owner().GetEngine().Destroy(Owner()); }
    std::vector<int> picks;
    std::vector<float> values;
};

class ControlsTest : public test::UiFixture {
protected:
    ControlsTest() {
        // Controls find operations through this global registry, so the names must match the
        // strings used in the tests. The constructor runs for each test, so the registration is
        // repeated.
        TypeRegistry::Global()
            .Component<UpgradeProbe>("UpgradeProbe")
            .Operation("OnPressedSelectUpgrade", &UpgradeProbe::OnPressedSelectUpgrade)
            .Operation("OnSliderChangeValue", &UpgradeProbe::OnSliderChangeValue)
            .Operation("OnPressedClosePopup", &UpgradeProbe::OnPressedClosePopup);
        popup = &Element("LevelUpPopup", nullptr, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        probe = &popup->AddComponent<UpgradeProbe>();
    }

    /// A 100 x 100 card button at (x, 50) calling `operation` on the popup with the int `argument`.
    Button& Card(float x, const std::string& operation, int argument) {
        // The argument is part of the object's name, which is how "Card1" gets into the expected
        // warning below.
        GameObject& card =
            Element("Card" + std::to_string(argument), popup, {{0, 0}, {0, 0}, {0, 0}, {x, 50}, {100, 100}});
        card.AddComponent<Image>();
        auto& button = card.AddComponent<Button>();
        UiCall call;
        call.target = popup;
        call.operation = operation;
        call.argument = UiArgument::Int;
        call.intValue = argument;
        button.onClick.push_back(call);
        return button;
    }

    GameObject* popup = nullptr;
    UpgradeProbe* probe = nullptr;
};

TEST_F(ControlsTest, AButtonClickCallsTheOperationByNameWithItsArgument) {
    Card(0, "OnPressedSelectUpgrade", 0);
    Card(150, "OnPressedSelectUpgrade", 1);
    Card(300, "OnPressedSelectUpgrade", 2);
    int heard = 0;
    // Children come in the order they were created, so index 1 is the card from x = 150 to 250.
    // The click at 200 lands on it; the one at 350 lands on the third card, so this listener hears
    // one click.
    popup->GetTransform().Children()[1]->Owner().GetComponent<Button>()->ClickListeners().Add(
        [&] { ++heard; });
    Click({200.0f, 100.0f});
    Click({350.0f, 100.0f});
    EXPECT_EQ(probe->picks, (std::vector<int>{1, 2}));
    EXPECT_EQ(heard, 1);
}

TEST_F(ControlsTest, AButtonThatCannotActDoesNothing) {
    Button& button = Card(150, "OnPressedSelectUpgrade", 1);
    button.interactable = false;
    Click({200.0f, 100.0f});
    EXPECT_FALSE(Ui().HitsInteractable(Window({200.0f, 100.0f})));
    // Turned on again so that only the group's lock is left to hold the button back.
    button.interactable = true;
    popup->AddComponent<CanvasGroup>().interactable = false; // an opening popup's animation
    Click({200.0f, 100.0f});
    // Calling Click from code must respect the lock as well, not just a press by pointer.
    button.Click();
    EXPECT_TRUE(probe->picks.empty());
}

TEST_F(ControlsTest, AMissingOperationIsReportedAndTheGameCarriesOn) {
    test::LogRecorder logs;
    Card(150, "OnPressedNothing", 1);
    Click({200.0f, 100.0f});
    EXPECT_EQ(
        logs.Count(
            log::Level::Warning,
            "Button \"Card1\": no component of \"LevelUpPopup\" has the operation \"OnPressedNothing\""),
        1);
}

TEST_F(ControlsTest, AClickThatClosesItsPopupEndsCleanly) {
    Button& button = Card(150, "OnPressedClosePopup", 0);
    int heard = 0;
    button.ClickListeners().Add([&] { ++heard; });
    Click({200.0f, 100.0f});
    EXPECT_FALSE(popup->IsAlive());
    // The call that destroys the popup comes before the listeners' turn.
    EXPECT_EQ(heard, 0); // its listeners belong to a destroyed button
    engine.Frame(0.016f);
    EXPECT_TRUE(Ui().BuildDrawList().quads.empty());
}

TEST_F(ControlsTest, APressedButtonIsTintedUntilReleased) {
    Card(150, "OnPressedSelectUpgrade", 1);
    // Builds the list anew on each use to get the current tint. The popup has no image, so the
    // card's quad is the first one.
    const auto colorOf = [&] { return Ui().BuildDrawList().quads.at(0).color; };
    EXPECT_EQ(colorOf(), glm::vec4(1.0f));
    Ui().PointerDown(Window({200.0f, 100.0f}));
    EXPECT_NEAR(colorOf().r, 0.78f, 1e-6f);
    Ui().PointerUp(Window({200.0f, 100.0f}));
    EXPECT_EQ(colorOf(), glm::vec4(1.0f));
    // Locked by its group it shows the disabled tint.
    popup->AddComponent<CanvasGroup>().interactable = false;
    EXPECT_NEAR(colorOf().a, 0.5f, 1e-6f);
}

class SliderTest : public ControlsTest {
protected:
    /// A 300-wide track from x = 50 with a fill and a handle, like the HUD's bars.
    Slider& Bar() {
        // The track covers x from 50 to 350 and y from 80 to 120; the pointer positions in the
        // drag test are measured against that.
        GameObject& bar = Element("LifeSlider", nullptr, {{0, 0}, {0, 0}, {0, 0}, {50, 80}, {300, 40}});
        bar.AddComponent<Image>(); // the track's background takes the presses
        GameObject& fill = Picture("Fill", &bar, {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}}).Owner();
        GameObject& handle = Picture("Handle", &bar, {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {20, 0}}).Owner();
        auto& slider = bar.AddComponent<Slider>();
        // The slider moves these two rectangles itself to show its value, so their own anchors are
        // only a starting point.
        slider.fillRect = fill.GetComponent<RectTransform>();
        slider.handleRect = handle.GetComponent<RectTransform>();
        return slider;
    }
};

TEST_F(SliderTest, DraggingAlongTheTrackSetsTheValue) {
    Slider& slider = Bar();
    UiCall call;
    call.target = popup;
    call.operation = "OnSliderChangeValue";
    slider.onValueChanged.push_back(call);

    // The value is the distance from x = 50 divided by 300: 80 gives 0.1, 200 gives 0.5 and 275
    // gives 0.75. Once pressed, the slider follows the pointer even when it leaves the bar.
    Ui().PointerDown(Window({80.0f, 100.0f}));  // 10 % along
    Ui().PointerMove(Window({200.0f, 100.0f})); // half way
    Ui().PointerMove(Window({500.0f, 130.0f})); // past the end, off the bar: held at the maximum
    Ui().PointerMove(Window({275.0f, 10.0f}));  // three quarters, far below the bar
    Ui().PointerUp(Window({275.0f, 10.0f}));
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-5f);
    // One call for the press and one for each move. Releasing at the last position changes nothing
    // and adds none.
    ASSERT_EQ(probe->values.size(), 4u);
    EXPECT_NEAR(probe->values[0], 0.1f, 1e-5f);
    EXPECT_NEAR(probe->values[1], 0.5f, 1e-5f);
    EXPECT_EQ(probe->values[2], 1.0f);

    // The fill reaches the value and the handle sits on it.
    Ui().Layout();
    // Three quarters of 300 from x = 50 is 275, where the fill ends, and the 20-wide handle is
    // centred on it.
    test::ExpectRect(*slider.fillRect, {50, 80}, {275, 120});
    test::ExpectRect(*slider.handleRect, {265, 80}, {285, 120});
}

TEST_F(SliderTest, ValuesAreClampedAndRoundedAndEqualOnesNotifyNobody) {
    Slider& slider = Bar();
    slider.minValue = 10.0f;
    slider.maxValue = 20.0f;
    slider.wholeNumbers = true;
    int heard = 0;
    slider.ValueListeners().Add([&](float) { ++heard; });
    slider.SetValue(17.6f);
    EXPECT_EQ(slider.Value(), 18.0f);
    // Rounds to 18 again, so nothing has changed and the listener isn't called.
    slider.SetValue(18.2f);
    EXPECT_EQ(heard, 1);
    slider.SetValue(-5.0f);
    EXPECT_EQ(slider.Value(), 10.0f);
    EXPECT_EQ(slider.NormalizedValue(), 0.0f);
    slider.SetValueWithoutNotify(20.0f);
    // The two calls came from 18 and from -5, which was clamped to 10; the silent change to 20
    // adds none.
    EXPECT_EQ(heard, 2);
    // Even a silent change moves the fill: 20 is the top of the range, so it reaches the full
    // width.
    EXPECT_EQ(slider.fillRect->AnchorMax().x, 1.0f);
}

} // namespace
} // namespace wb
