#pragma once
#include "platform/input/InputState.h"
#include "platform/render/Camera.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace controls {

/// The world point under the screen point (pixels, origin bottom-left) at the depth of `near` in
/// front of the camera; for an orthographic camera x and y do not depend on that depth.
glm::vec3 PointerWorld(const wb::Camera& camera, glm::vec2 screen, const glm::vec3& near);

/// The primary pointer in screen pixels with the origin at the bottom-left, y up.
glm::vec2 PointerScreen(const wb::InputState& input);

} // namespace controls
