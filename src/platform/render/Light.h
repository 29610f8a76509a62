#pragma once
#include "platform/scene/Component.h"
#include "platform/serialize/TypeRegistry.h"

namespace wb {

/// The scene's directional light: it shines along its transform's forward. With several lights,
/// the first enabled one counts; with none, a soft default light from above is used.
class Light : public Component {
public:
    [[nodiscard]] const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }
    /// Multiplies the colour; 1 by default.
    [[nodiscard]] float Intensity() const { return intensity; }
    void SetIntensity(float value) { intensity = value; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class RenderModule;
    friend void RegisterRenderTypes();

    Color color{1.0f, 0.96f, 0.9f, 1.0f};
    float intensity = 1.0f;
    int rosterSlot = -1;
};

/// Air and ambient light of a scene (one per scene; the first enabled one counts).
class RenderSettings : public Component {
public:
    /// Ambient light from the sky (on surfaces facing up) and from the ground (facing down).
    Color ambientSky{0.42f, 0.47f, 0.56f, 1.0f};
    Color ambientGround{0.25f, 0.23f, 0.21f, 1.0f};
    /// Fog fades surfaces to `fogColor` between `fogStart` and `fogEnd` (world units from the camera); off
    /// when end <= start.
    Color fogColor{0.62f, 0.74f, 0.84f, 1.0f};
    float fogStart = 0.0f;
    float fogEnd = 0.0f;
    /// Darkness of blob shadows in [0, 1].
    float shadowOpacity = 0.45f;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class RenderModule;
    int rosterSlot = -1;
};

} // namespace wb
