/*
 * Builds UI components as a scene file would, from a registered type name and JSON, and checks
 * that fields, enums, colours and object references arrive and that the results work together.
 * Build looks the type up in the registry, attaches a new component and reads its fields, while
 * problems gather in errors. The tests then lay out and click the outcome, so they cover behaviour
 * as well as stored values.
 */
#include "UiFixture.h"

#include "platform/serialize/JsonFields.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace wb {
namespace {

class UiRegistrationTest : public test::UiFixture {
protected:
    /// Builds a component by its registered name on `object`, from scene-file JSON; references name objects.
    Component& Build(GameObject& object, const std::string& type, const char* json) {
        const TypeInfo* info = TypeRegistry::Global().Find(type);
        EXPECT_NE(info, nullptr) << type;
        Component& c = object.Attach(info->create());
        FieldReadContext ctx;
        ctx.file = "test.json";
        ctx.errors = &errors;
        // References are resolved at once and not after loading, so an object must exist before a
        // component that names it is built. That is why Volume is made before the button that
        // targets it.
        ctx.deferRef = [&](const std::string& path, const FieldInfo& field, void* address,
                           const std::string&) { field.assignRef(address, engine.Find(path)); };
        // The field table works on the address that info->self gives for the component, so the
        // caller can cast the returned Component to the type it named.
        ReadFields(*info, info->self(c), nlohmann::json::parse(json), ctx, "/components/0");
        return c;
    }
    LoadErrors errors;
};

TEST_F(UiRegistrationTest, SceneDataBuildsElementsAndControlsThatCallEachOtherByName) {
    GameObject& popup = Element("Popup", nullptr, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto& group =
        static_cast<CanvasGroup&>(Build(popup, "CanvasGroup", R"({"alpha": 0.5, "interactable": true})"));
    auto& scaling = static_cast<CanvasScaler&>(
        Build(popup, "CanvasScaler", R"({"scaleMode": "MatchWidthOrHeight", "matchWidthOrHeight": 1})"));
    GameObject& volume = Element("Volume", &popup);
    auto& slider =
        static_cast<Slider&>(Build(volume, "Slider", R"({"minValue": 0, "maxValue": 1, "value": 1})"));

    // Made without Element, which would already have added a RectTransform; here that component
    // comes from the JSON.
    GameObject& mute = engine.CreateObject("Mute", &popup.GetTransform());
    auto& rect =
        static_cast<RectTransform&>(Build(mute, "RectTransform", R"({"anchorMin": [1, 1], "anchorMax": [1, 1],
        "pivot": [1, 1], "anchoredPosition": [-10, -10], "sizeDelta": [40, 40]})"));
    auto& image = static_cast<Image&>(Build(mute, "Image", R"({"color": "#ff0000", "sprite": "Circle"})"));
    auto& label = static_cast<Text&>(Build(
        mute, "Text", R"({"text": "X", "alignment": "MiddleCenter", "bold": true, "raycastTarget": false})"));
    auto& button = static_cast<Button&>(Build(mute, "Button", R"({"onClick": [
        {"target": "Volume", "operation": "SetValue", "argument": "Float", "floatValue": 0.25}]})"));
    // Stops the test at the first reading error, because the checks below would only repeat it in
    // a less clear form.
    ASSERT_TRUE(errors.empty()) << errors.front().message;

    EXPECT_EQ(group.alpha, 0.5f);
    EXPECT_EQ(scaling.scaleMode, CanvasScaleMode::MatchWidthOrHeight);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(-10.0f, -10.0f));
    EXPECT_EQ(image.color, (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(image.sprite, "Circle");
    EXPECT_EQ(label.alignment, TextAlignment::MiddleCenter);
    EXPECT_TRUE(label.bold);
    EXPECT_FALSE(label.raycastTarget);
    ASSERT_EQ(button.onClick.size(), 1u);
    // The reference holds the object, not its Slider; the operation is found by name when the
    // button is clicked.
    EXPECT_EQ(button.onClick[0].target.Get(), &volume);

    Ui().Layout();
    // Anchored and pivoted at the popup's upper-right corner: 400 - 10 = 390 and 200 - 10 = 190,
    // less 40 each way for the lower-left corner.
    test::ExpectRect(rect, {350, 150}, {390, 190});
    // The middle of Mute. The click runs the onClick entry, which calls SetValue on Volume and
    // takes it from 1 to 0.25.
    Click({370.0f, 170.0f});
    EXPECT_EQ(slider.Value(), 0.25f);
}

TEST_F(UiRegistrationTest, ASliderFromSceneDataShowsItsValue) {
    GameObject& bar = Element("Bar", nullptr, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 20}});
    // Its anchors meet at the left edge and its size delta is zero, so it has no width until the
    // slider sets one.
    GameObject& fill = Element("Fill", &bar, {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
    auto& slider = static_cast<Slider&>(
        Build(bar, "Slider", R"({"fillRect": "Fill", "minValue": 0, "maxValue": 100, "value": 25})"));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(slider.Value(), 25.0f);
    bar.SetActive(false); // shown, as a loaded object is, it puts its fill in place
    bar.SetActive(true);
    Ui().Layout();
    // 25 of 100 is a quarter, and a quarter of the bar's 200 units is 50.
    test::ExpectRect(*fill.GetComponent<RectTransform>(), {0, 0}, {50, 20});
    // The argument is made from a whole number, and the call still sets the float value, so the
    // registry converts it.
    EXPECT_TRUE(TypeRegistry::Global().Call(slider, "SetValue", OperationArg(50)));
    EXPECT_EQ(slider.Value(), 50.0f);
}

} // namespace
} // namespace wb
