/*
 * Sizes sprites in canvas units and assigns them to interface images.
 */
#include "toolkit/images/Sprite2D.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {
constexpr float CANVAS_PIXELS_PER_UNIT = 100.0f;
}

glm::vec2 Sprite2D::NativeSize() const {
    // A rate of zero or less falls back to 100; 200 pixels at 50 per unit become 400 canvas units.
    const float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : CANVAS_PIXELS_PER_UNIT;
    return glm::vec2(rect.z, rect.w) * (CANVAS_PIXELS_PER_UNIT / ppu);
}

void ShowSprite(wb::Image& image, const Sprite2D& sprite, bool nativeSize) {
    image.sprite = sprite.name;
    if (!nativeSize)
        return;
    if (auto* rt = image.Owner().GetComponent<wb::RectTransform>())
        rt->SetSizeDelta(sprite.NativeSize());
}
