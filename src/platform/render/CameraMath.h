#pragma once
#include "platform/render/RenderTypes.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>

namespace wb::render {

/// What a camera's lens does. A camera looks along its transform's forward (+z), with its
/// right (+x) to the right of the screen and its up (+y) up the screen, so a camera turned
/// 90 degrees about x looks straight down and sees world +x to the right and +z up the screen.
struct Lens {
    bool orthographic = false;
    /// Vertical field of view (degrees), perspective only.
    float fieldOfView = 60.0f;
    /// Half the visible height (world units), orthographic only.
    float orthographicSize = 5.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
};

/// World-to-eye matrix of a camera at `position` turned by `rotation` (eye space looks down -z).
glm::mat4 ViewMatrix(const glm::vec3& position, const glm::quat& rotation);
/// Eye-to-clip matrix for a viewport of `aspect` = width / height.
glm::mat4 ProjectionMatrix(const Lens& lens, float aspect);

/// The camera's matrices for one viewport. Screen points are pixels with the origin at the
/// viewport's owner's bottom-left corner (x right, y up) and z the distance in front of the camera
/// (world units along its forward).
class CameraView {
public:
    CameraView() = default;
    CameraView(const glm::vec3& cameraPosition, const glm::quat& rotation, const Lens& cameraLens,
               const PixelRect& pixelViewport);

    [[nodiscard]] const glm::mat4& View() const { return view; }
    [[nodiscard]] const glm::mat4& Projection() const { return projection; }
    [[nodiscard]] const glm::mat4& ViewProjection() const { return viewProjection; }
    [[nodiscard]] const glm::vec3& Position() const { return position; }
    [[nodiscard]] const glm::vec3& Forward() const { return forward; }
    [[nodiscard]] const PixelRect& Viewport() const { return viewport; }
    [[nodiscard]] const Lens& GetLens() const { return lens; }

    [[nodiscard]] glm::vec3 WorldToScreen(const glm::vec3& world) const;
    /// Inverse of WorldToScreen: the world point under pixel (x, y) at distance z in front.
    [[nodiscard]] glm::vec3 ScreenToWorld(const glm::vec3& screen) const;
    /// Ray through a pixel: origin on the near plane, unit direction.
    void ScreenRay(const glm::vec2& screen, glm::vec3& origin, glm::vec3& direction) const;
    /// Where the ray through a pixel meets the horizontal plane at `height`; false when it runs parallel or
    /// away.
    bool ScreenToGround(const glm::vec2& screen, float height, glm::vec3& hit) const;

    /// Whether a sphere touches the view volume.
    [[nodiscard]] bool SphereVisible(const glm::vec3& centre, float radius) const;

private:
    glm::vec3 UnprojectNdc(const glm::vec3& ndc) const;

    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
    glm::mat4 inverseViewProjection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    PixelRect viewport{0, 0, 1, 1};
    Lens lens;
    std::array<glm::vec4, 6> planes{}; // inward-facing, normalised
};

} // namespace wb::render
