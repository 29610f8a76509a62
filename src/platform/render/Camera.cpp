/*
 * Connects a camera to the engine's render module: enabling enters it in the module's roster,
 * disabling removes it, and Main searches that roster. The point conversions build a new
 * CameraView on each call, so they follow the current transform, lens and screen size, at the cost
 * of rebuilding the matrices.
 */
#include "platform/render/Camera.h"

#include "platform/render/RenderModule.h"

#include <cmath>

namespace wb {

Camera* Camera::Main(const Engine& engine) {
    const auto* module = engine.FindModule<RenderModule>();
    if (!module)
        return nullptr;
    Camera* best = nullptr;
    for (Camera* c : module->Cameras()) {
        if (c->Owner().CompareTag("MainCamera"))
            return c;
        // Strictly lower, so among cameras of equal depth the first in the roster wins.
        if (!best || c->Depth() < best->Depth())
            best = c;
    }
    return best;
}

render::PixelRect Camera::PixelRect() const {
    // This size stands in when the engine has no render module.
    int w = 1280;
    int h = 720;
    if (const auto* m = GetEngine().FindModule<RenderModule>()) {
        w = m->ScreenWidth();
        h = m->ScreenHeight();
    }
    const auto px = [](float fraction, int size) {
        return static_cast<int>(std::lround(fraction * static_cast<float>(size)));
    };
    // Both edges are rounded and the size is their difference, so neighbouring viewports meet
    // exactly. On 1281 pixels, two halves give 0 to 641 and 641 to 1281; rounding the widths would
    // give 641 twice.
    const int x = px(viewportRect.x, w);
    const int y = px(viewportRect.y, h);
    return {x, y, std::max(px(viewportRect.x + viewportRect.z, w) - x, 1),
            std::max(px(viewportRect.y + viewportRect.w, h) - y, 1)};
}

render::CameraView Camera::View() const {
    const Transform& t = GetTransform();
    return {t.Position(), t.Rotation(), GetLens(), PixelRect()};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return View().WorldToScreen(world);
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return View().ScreenToWorld(screen);
}

bool Camera::ScreenToGround(const glm::vec2& screen, float height, glm::vec3& hit) const {
    return View().ScreenToGround(screen, height, hit);
}

void Camera::OnEnabled() {
    GetEngine().Module<RenderModule>().cameras.Add(*this, rosterSlot);
}

void Camera::OnDisabled() {
    if (auto* m = GetEngine().FindModule<RenderModule>())
        m->cameras.Remove(rosterSlot);
}

} // namespace wb
