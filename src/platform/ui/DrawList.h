#pragma once
#include "platform/ui/Sprite.h"
#include "platform/ui/UiGeometry.h"

#include <array>
#include <vector>

namespace wb {

/// One quad of the interface.
struct UiQuad {
    /// Screen pixels (origin bottom-left, y up): bottom-left, bottom-right, top-right, top-left.
    std::array<glm::vec2, 4> corners;
    /// Texture rectangle (x, y, width, height) in [0, 1], origin at the image's top-left; its top
    /// edge lands on the quad's top edge.
    glm::vec4 uv{0.0f};
    /// Straight (not premultiplied) RGBA, to be blended over what is below.
    glm::vec4 color{1.0f};
    UiTexture texture = UI_ATLAS_TEXTURE;
    /// Pixels outside it are not drawn (the canvas's viewport).
    UiClip clip;
};

/// The whole interface of a frame, in draw order (later quads cover earlier ones).
struct UiDrawList {
    std::vector<UiQuad> quads;
    int screenWidth = 0;
    int screenHeight = 0;
};

} // namespace wb
