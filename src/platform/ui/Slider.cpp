/*
 * Keeps a value within its range, mirrors it in the anchors of the fill and handle, and sets it
 * from the pointer. Presses and drags become a share of the track's width and go through SetValue,
 * which stores first and notifies only on a change.
 */
#include "platform/ui/Slider.h"

#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace wb {

float Slider::Clamped(float v) const {
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::NormalizedValue() const {
    // An empty range gives 0 instead of dividing by zero. Reversed ranges work too: from 10 to 0,
    // value 7.5 gives 0.25.
    return maxValue == minValue ? 0.0f : std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

bool Slider::Store(float v) {
    const float next = Clamped(v);
    const bool changed = next != value;
    value = next;
    // Runs even when the value is unchanged, since the share also depends on minValue and
    // maxValue.
    UpdateVisuals();
    return changed;
}

void Slider::SetValueWithoutNotify(float v) {
    Store(v);
}

void Slider::SetValue(float v) {
    if (!Store(v))
        return;
    // A called operation may destroy this slider, so its life is checked before the member
    // valueListeners is touched.
    const LifeWatch life = Watch();
    InvokeAll(onValueChanged, "Slider \"" + Owner().Name() + "\"", value);
    if (life.Alive())
        valueListeners.Invoke(value);
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->SetAnchorMin({0.0f, fill->AnchorMin().y});
        fill->SetAnchorMax({t, fill->AnchorMax().y});
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->SetAnchorMin({t, handle->AnchorMin().y});
        handle->SetAnchorMax({t, handle->AnchorMax().y});
    }
}

void Slider::OnEnabled() {
    UpdateVisuals();
}

void Slider::SetFromPointer(glm::vec2 screen) {
    // The handle (or fill) moves along its parent, so that parent is the track; else the slider itself.
    const RectTransform* track = nullptr;
    // The handle is tried first; the fill counts only if the handle yields no track.
    for (const RectTransform* part : {handleRect.Get(), fillRect.Get()})
        if (!track && part && part->GetTransform().Parent())
            track = part->GetTransform().Parent()->Owner().GetComponent<RectTransform>();
    if (!track)
        track = Owner().GetComponent<RectTransform>();
    if (!track)
        return;
    const auto local = track->ScreenToLocal(screen);
    const UiRect& r = track->Rect();
    if (!local || r.size.x <= 0.0f)
        return;
    // Rect's origin is its pivot, so the left edge is subtracted: x 50 on a track from -100, 200
    // wide, gives 0.75. Pointers beyond the ends give 0 or 1.
    const float t = std::clamp((local->x - r.min.x) / r.size.x, 0.0f, 1.0f);
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable())
        SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsInteractable())
        SetFromPointer(event.position);
}

} // namespace wb
