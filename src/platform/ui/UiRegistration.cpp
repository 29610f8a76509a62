/*
 * Describes the interface's enumerations, its call struct and its components to the global type
 * registry, pairing registered names with C++ enum values, member pointers and methods. The work
 * is one straight pass in which order counts: enumerations come first, then the struct, then the
 * components, with Graphic and Selectable ahead of the types that name them as their base. Nothing
 * is kept here; the registry holds the result.
 */
#include "platform/ui/UiRegistration.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace wb {

// The strings are separate from the C++ names: renaming a member leaves its registered name as it
// was, while changing a string changes the name that data must use. A new member stays unknown to
// the registry until it gets a line here.
void RegisterUiTypes() {
    TypeRegistry& r = TypeRegistry::Global();
    // Enumerations and structs first: the fields that use them look them up as they are declared.
    r.Enum<CanvasScaleMode>("CanvasScaleMode", {{"Letterbox", CanvasScaleMode::Letterbox},
                                                {"MatchWidthOrHeight", CanvasScaleMode::MatchWidthOrHeight}});
    r.Enum<TextAlignment>("TextAlignment", {{"UpperLeft", TextAlignment::UpperLeft},
                                            {"UpperCenter", TextAlignment::UpperCenter},
                                            {"UpperRight", TextAlignment::UpperRight},
                                            {"MiddleLeft", TextAlignment::MiddleLeft},
                                            {"MiddleCenter", TextAlignment::MiddleCenter},
                                            {"MiddleRight", TextAlignment::MiddleRight},
                                            {"LowerLeft", TextAlignment::LowerLeft},
                                            {"LowerCenter", TextAlignment::LowerCenter},
                                            {"LowerRight", TextAlignment::LowerRight}});
    // Each kind except None has a value field of matching name in UiCall below, so a new kind
    // needs an entry here and a field there.
    r.Enum<UiArgument>("UiArgument", {{"None", UiArgument::None},
                                      {"Bool", UiArgument::Bool},
                                      {"Int", UiArgument::Int},
                                      {"Float", UiArgument::Float},
                                      {"String", UiArgument::String}});
    r.Struct<UiCall>("UiCall")
        .Field("target", &UiCall::target)
        .Field("operation", &UiCall::operation)
        .Field("argument", &UiCall::argument)
        .Field("boolValue", &UiCall::boolValue)
        .Field("intValue", &UiCall::intValue)
        .Field("floatValue", &UiCall::floatValue)
        .Field("stringValue", &UiCall::stringValue);

    r.Component<Canvas>("Canvas").Field("sortOrder", &Canvas::sortOrder);
    r.Component<CanvasScaler>("CanvasScaler")
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("scaleMode", &CanvasScaler::scaleMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    r.Component<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
    r.Component<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);

    // Image and Text name this as their base and therefore list only their own fields. With
    // raycastTarget off, UiModule::HitObject passes over the graphic and goes on to the element
    // behind it.
    r.Component<Graphic>("Graphic")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget);
    r.Component<Image>("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("fillAmount", &Image::fillAmount)
        .Field("borderScale", &Image::borderScale);
    r.Component<Text>("Text")
        .Base<Graphic>()
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("bold", &Text::bold)
        .Field("lineSpacing", &Text::lineSpacing);

    // The two flags differ in reach: either one being false keeps the control out of keyboard and
    // gamepad focus, but a press looks only at interactable, so a control with navigable off still
    // answers the pointer.
    r.Component<Selectable>("Selectable")
        .Field("interactable", &Selectable::interactable)
        .Field("navigable", &Selectable::navigable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor);
    // UiModule::Cancel clicks the first focus candidate whose cancel flag is set, so a button that
    // is covered or not navigable is not picked.
    r.Component<Button>("Button")
        .Base<Selectable>()
        .Field("onClick", &Button::onClick)
        .Field("cancel", &Button::cancel)
        .Operation("Click", &Button::Click);
    // A range may run backwards: from 10 to 0, a step right in UiModule::Navigate changes the
    // value by -1, still towards maxValue. With wholeNumbers a step is at least 1, so a range of 0
    // to 4 moves by 1 although a tenth of it rounds to 0.
    r.Component<Slider>("Slider")
        .Base<Selectable>()
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Operation("SetValue", &Slider::SetValue);
}

} // namespace wb
