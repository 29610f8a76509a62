/*
 * Works out the world rectangle seen from the camera's orthographic size, which is half the
 * visible height, and the screen's width over height. BoundsMin and BoundsMax build on Extents,
 * while OrthographicBounds uses the size directly.
 */
#include "toolkit/scene/CameraExtensions.h"

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"

namespace {

float ScreenAspect(const wb::Camera& camera) {
    const auto& screen = camera.GetEngine().Module<wb::RenderModule>();
    return static_cast<float>(screen.ScreenWidth()) / static_cast<float>(screen.ScreenHeight());
}

} // namespace

glm::vec2 CameraExtensions::Extents(const wb::Camera& camera) {
    if (!camera.Orthographic()) {
        wb::log::Error("Camera is not orthographic!");
        return glm::vec2(0.0f);
    }
    // A size of 5 on a 1920 x 1080 screen gives (8.89, 5).
    return {camera.OrthographicSize() * ScreenAspect(camera), camera.OrthographicSize()};
}

glm::vec2 CameraExtensions::BoundsMin(const wb::Camera& camera) {
    // For a perspective camera the extents are zero, so this corner is the camera's own position.
    return glm::vec2(camera.GetTransform().Position()) - Extents(camera);
}

glm::vec2 CameraExtensions::BoundsMax(const wb::Camera& camera) {
    return glm::vec2(camera.GetTransform().Position()) + Extents(camera);
}

Bounds CameraExtensions::OrthographicBounds(const wb::Camera& camera) {
    // Doubled because the size is a half height: 5 gives a box 10 high.
    const float height = 2.0f * camera.OrthographicSize();
    return {camera.GetTransform().Position(), {ScreenAspect(camera) * height, height, 0.0f}};
}
