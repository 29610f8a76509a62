/*
 * Reports the screen area a HUD piece covers, once per LateUpdate. An interface rectangle takes
 * precedence; the joystick is consulted only on objects without one.
 */
#include "ui/HudArea.h"

#include "platform/input/Joystick.h"
#include "platform/render/RenderModule.h"
#include "platform/scene/Engine.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds outwards so that partly covered pixels are included: x from 10.4 to 30.2 becomes start 10
// and width 31 - 10 = 21.
wb::render::PixelRect Around(glm::vec2 lo, glm::vec2 hi) {
    const int x = static_cast<int>(std::floor(lo.x));
    const int y = static_cast<int>(std::floor(lo.y));
    return {x, y, static_cast<int>(std::ceil(hi.x)) - x, static_cast<int>(std::ceil(hi.y)) - y};
}

} // namespace

void HudArea::LateUpdate() {
    wb::RenderModule& render = GetEngine().Module<wb::RenderModule>();
    if (const auto* rect = Owner().GetComponent<wb::RectTransform>()) {
        // Laid out at the last frame's drawing: nothing to tell before the first.
        if (!rect->Placed())
            return;
        const auto corners = rect->ScreenCorners();
        // Taking the extremes of the corners gives an upright box even when the element is
        // rotated.
        glm::vec2 lo = corners[0];
        glm::vec2 hi = corners[0];
        for (const glm::vec2& c : corners) {
            lo = glm::min(lo, c);
            hi = glm::max(hi, c);
        }
        render.CoverScreen(Around(lo, hi));
        return;
    }
    if (const auto* stick = Owner().GetComponent<wb::Joystick>()) {
        const wb::JoystickVisual v = stick->Control().Visual();
        if (!v.visible)
            return;
        // The stick is measured in window pixels with y down.
        const glm::vec2 centre{v.centre.x, static_cast<float>(render.ScreenHeight()) - v.centre.y};
        render.CoverScreen(Around(centre - v.radius, centre + v.radius));
    }
}
