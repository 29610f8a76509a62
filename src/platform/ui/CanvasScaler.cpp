#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace wb {

CanvasScaling ComputeCanvasScaling(glm::vec2 reference, CanvasScaleMode mode, float match, glm::vec2 window) {
    // A minimised window or an unset reference must not divide by zero further down (hit tests invert the
    // map).
    reference = glm::max(reference, glm::vec2(1.0f));
    window = glm::max(window, glm::vec2(1.0f));
    CanvasScaling s;
    if (mode == CanvasScaleMode::Letterbox) {
        s.scale = std::min(window.x / reference.x, window.y / reference.y);
        s.size = reference;
        s.viewport.size = reference * s.scale;
        s.viewport.min = 0.5f * (window - s.viewport.size);
        return s;
    }
    const float t = std::clamp(match, 0.0f, 1.0f);
    const float logWidth = std::log2(window.x / reference.x);
    const float logHeight = std::log2(window.y / reference.y);
    s.scale = std::exp2(logWidth + (logHeight - logWidth) * t);
    s.size = window / s.scale;
    s.viewport = {{0.0f, 0.0f}, window};
    return s;
}

} // namespace wb
