#pragma once
#include "platform/core/Event.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiCall.h"

#include <vector>

namespace wb {

/// A value between a minimum and a maximum, shown left to right by a fill and a handle, and set by
/// pressing or dragging along it (when interactable).
class Slider : public Selectable, public IDragHandler {
public:
    /// Stretched from the left of its parent to the value (its right anchor follows the value).
    Handle<RectTransform> fillRect;
    /// Kept at the value along its parent (both its x anchors follow the value).
    Handle<RectTransform> handleRect;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    /// Operations called when the value changes; an argument of None passes the new value.
    std::vector<UiCall> onValueChanged;

    [[nodiscard]] float Value() const { return value; }
    /// Clamps (and rounds, with whole numbers); a changed value moves the fill and the handle and notifies.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// The value as a share of the range, in [0, 1].
    [[nodiscard]] float NormalizedValue() const;
    /// Listeners added by code, told the new value after the calls by name.
    [[nodiscard]] Event<float>& ValueListeners() { return valueListeners; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnabled() override;

private:
    friend void RegisterUiTypes();
    [[nodiscard]] float Clamped(float v) const;
    void UpdateVisuals();
    void SetFromPointer(glm::vec2 screen);
    bool Store(float v);

    float value = 0.0f;
    Event<float> valueListeners;
};

} // namespace wb
