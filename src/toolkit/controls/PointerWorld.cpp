/*
 * Converts between pointer pixels and world points, taking the depth from a reference point and
 * flipping y for the pointer position read from input.
 */
#include "toolkit/controls/PointerWorld.h"

namespace controls {

glm::vec3 PointerWorld(const wb::Camera& camera, glm::vec2 screen, const glm::vec3& near) {
    const float depth = camera.WorldToScreenPoint(near).z;
    return camera.ScreenToWorldPoint({screen.x, screen.y, depth});
}

glm::vec2 PointerScreen(const wb::InputState& input) {
    const glm::vec2 p = input.PointerPosition();
    return {p.x, static_cast<float>(input.WindowHeight()) - p.y};
}

} // namespace controls
