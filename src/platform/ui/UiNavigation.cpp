// Keyboard and gamepad focus of the UiModule: which controls can take it, moving it, the ring.
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiModule.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace wb {
namespace {

/// Ring around the focused control: its colour, gap to the control and thickness (canvas units).
constexpr glm::vec4 RING_COLOR{1.0f, 0.84f, 0.25f, 1.0f};
constexpr float RING_GAP = 5.0f;
constexpr float RING_THICKNESS = 6.0f;
/// Sideways distance counts this much more than distance along the step, so the focus moves to the
/// control most nearly in that direction.
constexpr float SIDEWAYS_WEIGHT = 2.5f;
/// A control this near (screen pixels) to where the focus was takes it over when the focused one goes.
constexpr float SAME_PLACE = 4.0f;
/// A focused slider moves by this share of its range per step.
constexpr float SLIDER_STEP = 0.1f;

glm::vec2 Centre(const RectTransform& rect) {
    const auto c = rect.ScreenCorners();
    return 0.25f * (c[0] + c[1] + c[2] + c[3]);
}

bool IsUnder(const GameObject* hit, const GameObject& control) {
    for (const Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent())
        if (&t->Owner() == &control)
            return true;
    return false;
}

glm::vec2 StepOf(UiDirection direction) {
    switch (direction) {
    case UiDirection::Up:
        return {0.0f, 1.0f};
    case UiDirection::Down:
        return {0.0f, -1.0f};
    case UiDirection::Left:
        return {-1.0f, 0.0f};
    case UiDirection::Right:
        return {1.0f, 0.0f};
    }
    return {0.0f, 0.0f};
}

/// The control nearest to `at`.
Selectable* Nearest(const std::vector<Selectable*>& candidates, glm::vec2 at) {
    Selectable* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (Selectable* s : candidates)
        if (const float d = glm::distance(Centre(*s->Owner().GetComponent<RectTransform>()), at);
            d < bestDistance) {
            bestDistance = d;
            best = s;
        }
    return best;
}

/// Reading order: the highest first, then the leftmost.
Selectable* FirstInReadingOrder(const std::vector<Selectable*>& candidates) {
    Selectable* best = nullptr;
    glm::vec2 bestAt{0.0f};
    for (Selectable* s : candidates) {
        const glm::vec2 at = Centre(*s->Owner().GetComponent<RectTransform>());
        if (!best || at.y > bestAt.y + 0.5f || (std::abs(at.y - bestAt.y) <= 0.5f && at.x < bestAt.x)) {
            best = s;
            bestAt = at;
        }
    }
    return best;
}

} // namespace

std::vector<Selectable*> UiModule::FocusCandidates() const {
    std::vector<Selectable*> out;
    for (const TintRequest& t : tints) {
        Selectable* s = t.selectable;
        const auto* rect = s->Owner().GetComponent<RectTransform>();
        if (!t.groupsAllow || !s->interactable || !s->navigable || !rect)
            continue;
        if (IsUnder(HitObject(Centre(*rect)), s->Owner()))
            out.push_back(s);
    }
    return out;
}

Selectable* UiModule::FocusAmong(const std::vector<Selectable*>& candidates) const {
    if (focusShown)
        for (Selectable* s : candidates)
            if (focus == s)
                return s;
    return nullptr;
}

Selectable* UiModule::SettleFocus(const std::vector<Selectable*>& candidates) {
    focusShown = true;
    if (Selectable* current = FocusAmong(candidates)) {
        focusAt = Centre(*current->Owner().GetComponent<RectTransform>());
        return current;
    }
    // A control swapped for its twin in the same place (an on/off pair) keeps the focus there; a new
    // window starts at its first control.
    Selectable* near = focusAt ? Nearest(candidates, *focusAt) : nullptr;
    const bool samePlace =
        near && glm::distance(Centre(*near->Owner().GetComponent<RectTransform>()), *focusAt) < SAME_PLACE;
    focus = samePlace ? near : FirstInReadingOrder(candidates);
    focusAt.reset();
    if (Selectable* chosen = focus.Get())
        focusAt = Centre(*chosen->Owner().GetComponent<RectTransform>());
    return focus.Get();
}

bool UiModule::Navigate(UiDirection direction) {
    Layout();
    const std::vector<Selectable*> candidates = FocusCandidates();
    Selectable* current = FocusAmong(candidates);
    if (!current)
        return SettleFocus(candidates) != nullptr;
    const glm::vec2 step = StepOf(direction);
    if (auto* slider = dynamic_cast<Slider*>(current); slider && step.x != 0.0f) {
        const float range = slider->maxValue - slider->minValue;
        const float delta = slider->wholeNumbers ? std::max(1.0f, std::round(std::abs(range) * SLIDER_STEP))
                                                 : std::abs(range) * SLIDER_STEP;
        slider->SetValue(slider->Value() + step.x * delta * (range < 0.0f ? -1.0f : 1.0f));
        return true;
    }
    const glm::vec2 from = Centre(*current->Owner().GetComponent<RectTransform>());
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* s : candidates) {
        const glm::vec2 d = Centre(*s->Owner().GetComponent<RectTransform>()) - from;
        const float along = glm::dot(d, step);
        if (s == current || along <= 0.5f)
            continue;
        const float score = along + SIDEWAYS_WEIGHT * std::abs(d.x * step.y - d.y * step.x);
        if (score < bestScore) {
            bestScore = score;
            best = s;
        }
    }
    if (!best)
        return false;
    focus = best;
    focusAt = Centre(*best->Owner().GetComponent<RectTransform>());
    return true;
}

bool UiModule::Submit() {
    Layout();
    const std::vector<Selectable*> candidates = FocusCandidates();
    Selectable* current = FocusAmong(candidates);
    if (!current)
        return SettleFocus(candidates) != nullptr;
    auto* button = dynamic_cast<Button*>(current);
    if (!button)
        return false;
    button->Click();
    // The click may have swapped or closed the window: the focus moves on at once.
    Layout();
    SettleFocus(FocusCandidates());
    return true;
}

bool UiModule::Cancel() {
    Layout();
    for (Selectable* s : FocusCandidates())
        if (auto* button = dynamic_cast<Button*>(s); button && button->cancel) {
            button->Click();
            return true;
        }
    return false;
}

Selectable* UiModule::Focused() {
    Layout();
    return FocusAmong(FocusCandidates());
}

void UiModule::Focus(Selectable& control) {
    focus = &control;
    focusAt.reset();
    focusShown = true;
}

void UiModule::EmitFocusRing(ui::QuadSink& sink) {
    Selectable* focused = focusShown ? SettleFocus(FocusCandidates()) : nullptr;
    const auto* rect = focused ? focused->Owner().GetComponent<RectTransform>() : nullptr;
    if (!rect)
        return;
    UiClip clip{0, 0, screenWidth, screenHeight};
    for (const Element& e : elements)
        if (e.rect == rect)
            clip = e.clip;
    sink.Begin(*rect, RING_COLOR, clip);
    const UiRect& r = rect->Rect();
    const glm::vec2 lo = r.min - glm::vec2(RING_GAP + RING_THICKNESS);
    const glm::vec2 hi = r.Max() + glm::vec2(RING_GAP + RING_THICKNESS);
    const float w = hi.x - lo.x;
    const float h = hi.y - lo.y;
    sink.Solid({lo, {w, RING_THICKNESS}});
    sink.Solid({{lo.x, hi.y - RING_THICKNESS}, {w, RING_THICKNESS}});
    sink.Solid({{lo.x, lo.y + RING_THICKNESS}, {RING_THICKNESS, h - 2 * RING_THICKNESS}});
    sink.Solid({{hi.x - RING_THICKNESS, lo.y + RING_THICKNESS}, {RING_THICKNESS, h - 2 * RING_THICKNESS}});
}

} // namespace wb
