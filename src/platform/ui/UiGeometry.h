#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace wb {

/// An axis-aligned rectangle: lower-left corner and size, y up (local units or screen pixels).
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    [[nodiscard]] glm::vec2 Max() const { return min + size; }
    [[nodiscard]] glm::vec2 Center() const { return min + 0.5f * size; }
    /// Lower and left edges belong to the rectangle, upper and right ones do not, so neighbours never share a
    /// point.
    [[nodiscard]] bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y;
    }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

/// A clip rectangle in whole screen pixels, origin bottom-left (what a scissor takes).
struct UiClip {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    [[nodiscard]] bool Contains(glm::vec2 p) const {
        return p.x >= static_cast<float>(x) && p.y >= static_cast<float>(y) &&
               p.x < static_cast<float>(x + width) && p.y < static_cast<float>(y + height);
    }
    friend bool operator==(const UiClip&, const UiClip&) = default;
};

namespace ui {

/// 2D affine maps are 3x3 matrices acting on (x, y, 1).
[[nodiscard]] inline glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) {
    return glm::vec2(m * glm::vec3(p, 1.0f));
}

[[nodiscard]] inline glm::mat3 Translation(glm::vec2 t) {
    glm::mat3 m(1.0f);
    m[2] = glm::vec3(t, 1.0f);
    return m;
}

[[nodiscard]] inline glm::mat3 Scaling(float s) {
    glm::mat3 m(s);
    m[2][2] = 1.0f;
    return m;
}

/// Translation, then rotation and scale of a local pose seen in the screen plane (x right, y up):
/// a turn about z shows as it is, turns about other axes fold the element flat.
[[nodiscard]] inline glm::mat3 Pose(glm::vec2 position, const glm::quat& rotation, const glm::vec3& scale) {
    const glm::mat3 r = glm::mat3_cast(rotation);
    glm::mat3 m(1.0f);
    m[0] = glm::vec3(r[0][0] * scale.x, r[0][1] * scale.x, 0.0f);
    m[1] = glm::vec3(r[1][0] * scale.y, r[1][1] * scale.y, 0.0f);
    m[2] = glm::vec3(position, 1.0f);
    return m;
}

/// The clip of a viewport in whole pixels.
[[nodiscard]] inline UiClip ClipOf(const UiRect& r) {
    const int x0 = static_cast<int>(std::lround(r.min.x));
    const int y0 = static_cast<int>(std::lround(r.min.y));
    const int x1 = static_cast<int>(std::lround(r.min.x + r.size.x));
    const int y1 = static_cast<int>(std::lround(r.min.y + r.size.y));
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace ui
} // namespace wb
