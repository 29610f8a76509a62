#pragma once
#include <glm/glm.hpp>

#include <string>

namespace wb {
class Image;
}

/// A picture made showable by interface images: the interface sprite its pixels were copied into,
/// the part of the picture it covers and its pivot.
struct Sprite2D {
    /// The interface sprite (`wb::Image::sprite`) that holds the picture's pixels.
    std::string name;
    /// Part of the picture (x, y, width, height) in pixels.
    glm::vec4 rect{0.0f};
    /// Share of the rectangle (0.5, 0.5 is the centre).
    glm::vec2 pivot{0.5f};
    float pixelsPerUnit = 100.0f;

    /// Canvas units at which an image shows it as drawn: its pixels at 100 pixels per unit.
    [[nodiscard]] glm::vec2 NativeSize() const;
};

/// Lets `image` show `sprite`; with `nativeSize` its rectangle takes the sprite's native size.
void ShowSprite(wb::Image& image, const Sprite2D& sprite, bool nativeSize);
