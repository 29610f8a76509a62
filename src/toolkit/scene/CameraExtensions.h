#pragma once
#include <glm/glm.hpp>

namespace wb {
class Camera;
}

/// A box by its centre and size.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};
};

/// What an orthographic camera sees, in world units, on the screen's shape.
struct CameraExtensions {
    CameraExtensions() = delete;

    /// Half the width and half the height seen; (0, 0) with an error for a perspective camera.
    [[nodiscard]] static glm::vec2 Extents(const wb::Camera& camera);
    /// The camera's (x, y) minus the extents.
    [[nodiscard]] static glm::vec2 BoundsMin(const wb::Camera& camera);
    /// The camera's (x, y) plus the extents.
    [[nodiscard]] static glm::vec2 BoundsMax(const wb::Camera& camera);
    /// The box seen, centred on the camera, with no depth.
    [[nodiscard]] static Bounds OrthographicBounds(const wb::Camera& camera);
};
