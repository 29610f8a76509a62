#pragma once
#include "platform/scene/Component.h"
#include "platform/serialize/TypeRegistry.h"

namespace wb {

/// A glow along the edges of the screen, drawn over the world and under the interface, that fades
/// out after each `Flash`: a sting the player feels without looking away from the middle.
class ScreenEdgeFlash : public Component {
public:
    ScreenEdgeFlash() { SetFrameSteps(0); }

    /// Lights the edges at full strength; they fade out over `fadeTime` seconds of game time.
    void Flash();
    /// Strength now, 1 just after a flash down to 0 once faded.
    [[nodiscard]] float Strength() const;

    /// Colour at the very edge; its alpha is the full strength.
    Color color{0.85f, 0.0f, 0.0f, 0.6f};
    float fadeTime = 0.4f;
    /// Depth of the glow as a fraction of the screen's shorter side.
    float width = 0.16f;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Draw();

    float flashedAt = -1.0e9f;
    int hook = -1;
};

} // namespace wb
