#pragma once
#include <glm/glm.hpp>

#include <cstdint>

namespace wb {

/// Texture of a drawn quad: 0 is the interface atlas (R8: white with the byte as alpha); k > 0 is the
/// RGBA sprite image UiModule::SpriteImages()[k - 1].
using UiTexture = std::uint32_t;
inline constexpr UiTexture UI_ATLAS_TEXTURE = 0;

/// A picture an Image can show: part of a texture, with a nine-slice border.
struct Sprite {
    UiTexture texture = UI_ATLAS_TEXTURE;
    /// Texture rectangle (x, y, width, height) in [0, 1], origin at the image's top-left.
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
    /// Size in pixels.
    glm::vec2 size{1.0f};
    /// Nine-slice border in pixels (left, bottom, right, top): corners keep their size, edges and middle
    /// stretch.
    glm::vec4 border{0.0f};
};

} // namespace wb
