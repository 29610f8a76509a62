/*
 * Records the press, judges the flick at release by its duration and length, and calls the target
 * after a short delay. The flick stays in a field because the delayed call takes no argument.
 */
#include "toolkit/controls/SwipeSender.h"

#include "platform/core/Clock.h"
#include "platform/routine/Routines.h"
#include "platform/ui/UiModule.h"
#include "toolkit/controls/TargetCall.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace {
constexpr float MIN_FLICK = 0.1f;   // screen widths
constexpr float SEND_DELAY = 0.05f; // s
constexpr float SIDEWAYS_RATIO = 3.0f;
} // namespace

bool SwipeSender::IsLeftSwipe(glm::vec2 d) {
    // A flick of (-0.4, 0.1) passes, as 0.4 exceeds 0.3; (-0.3, 0.1) needs more than 0.3 and
    // fails.
    return std::abs(d.x) > SIDEWAYS_RATIO * std::abs(d.y) && d.x < 0.0f;
}

bool SwipeSender::IsRightSwipe(glm::vec2 d) {
    return std::abs(d.x) > SIDEWAYS_RATIO * std::abs(d.y) && d.x > 0.0f;
}

void SwipeSender::OnPointerDown(const wb::PointerEvent& event) {
    timer = Clock().time;
    deltaStart = event.position;
}

void SwipeSender::OnPointerUp(const wb::PointerEvent& event) {
    if (Clock().time - timer >= limitTimeSwap)
        return;
    const float width = static_cast<float>(GetEngine().Module<wb::UiModule>().ScreenWidth());
    // Both axes are divided by the width, so 150 pixels on a 1000 pixel screen give 0.15.
    delta = (event.position - deltaStart) / width;
    if (glm::length(delta) > MIN_FLICK)
        GetEngine().Module<wb::Routines>().Invoke(*this, SEND_EVENT, SEND_DELAY);
}

void SwipeSender::SendEvent() {
    controls::CallTarget(targetObj, targetFunc, delta, "SwipeSender");
}
