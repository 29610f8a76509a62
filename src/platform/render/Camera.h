#pragma once
#include "platform/render/CameraMath.h"
#include "platform/scene/Component.h"
#include "platform/serialize/TypeRegistry.h"

namespace wb {

/// What a camera does to the screen before it draws.
enum class ClearMode {
    SolidColor, ///< fills its viewport with the background colour (and clears depth)
    DepthOnly,  ///< keeps the colours below, clears depth
    Nothing,    ///< clears nothing: draws over what is there
};

/// Looks along its transform's forward and draws the renderers of its culling mask. Cameras draw
/// in order of `Depth`, lowest first. Screen points are pixels of the drawable surface, origin at
/// its bottom-left (x right, y up); their z is the distance in front of the camera (world units).
class Camera : public Component {
public:
    /// The enabled camera tagged "MainCamera", else the enabled camera of lowest depth; null when there is
    /// none.
    [[nodiscard]] static Camera* Main(const Engine& engine);

    [[nodiscard]] bool Orthographic() const { return orthographic; }
    void SetOrthographic(bool value) { orthographic = value; }
    /// Vertical field of view (degrees), 60 by default.
    [[nodiscard]] float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    /// Half the visible height (world units) of an orthographic camera, 5 by default.
    [[nodiscard]] float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value) { orthographicSize = value; }
    [[nodiscard]] float NearClip() const { return nearClip; }
    [[nodiscard]] float FarClip() const { return farClip; }
    void SetClipPlanes(float nearPlane, float farPlane) {
        nearClip = nearPlane;
        farClip = farPlane;
    }
    [[nodiscard]] render::Lens GetLens() const {
        return {orthographic, fieldOfView, orthographicSize, nearClip, farClip};
    }

    [[nodiscard]] ClearMode GetClearMode() const { return clearMode; }
    void SetClearMode(ClearMode mode) { clearMode = mode; }
    [[nodiscard]] const Color& BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(const Color& value) { backgroundColor = value; }
    [[nodiscard]] float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }
    /// Bit n set: draws renderers on layer n. All layers by default.
    [[nodiscard]] std::uint32_t CullingMask() const { return static_cast<std::uint32_t>(cullingMask); }
    void SetCullingMask(std::uint32_t mask) { cullingMask = static_cast<int>(mask); }
    /// Part of the screen it draws into: (x, y, width, height) as fractions, (0, 0, 1, 1) by default.
    [[nodiscard]] const glm::vec4& ViewportRect() const { return viewportRect; }
    void SetViewportRect(const glm::vec4& rect) { viewportRect = rect; }

    /// Its viewport in pixels on the current screen.
    [[nodiscard]] render::PixelRect PixelRect() const;
    /// Its matrices for the current transform and screen.
    [[nodiscard]] render::CameraView View() const;
    [[nodiscard]] glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    /// The world point under pixel (x, y) at distance z in front of the camera.
    [[nodiscard]] glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    /// Where the ray through a pixel meets the horizontal plane y = `height`; false when it cannot.
    bool ScreenToGround(const glm::vec2& screen, float height, glm::vec3& hit) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class RenderModule;
    friend void RegisterRenderTypes();

    bool orthographic = false;
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    ClearMode clearMode = ClearMode::SolidColor;
    Color backgroundColor{0.62f, 0.74f, 0.84f, 1.0f};
    float depth = 0.0f;
    int cullingMask = -1; // a bit pattern; int so scene files can set it
    glm::vec4 viewportRect{0.0f, 0.0f, 1.0f, 1.0f};
    int rosterSlot = -1;
};

} // namespace wb
