#pragma once
#include "platform/ui/DrawList.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace wb {
class RectTransform;

namespace ui {
class UiAtlas;

/// Sprites by name: the atlas's built-ins and images added at run time.
class SpriteTable {
public:
    void Set(const std::string& name, const Sprite& sprite) { sprites[name] = sprite; }
    [[nodiscard]] const Sprite* Find(const std::string& name) const;
    /// The sprite, or `fallback` with one warning per unknown name.
    [[nodiscard]] const Sprite& FindOr(const std::string& name, const Sprite& fallback) const;

private:
    std::unordered_map<std::string, Sprite> sprites;
    mutable std::unordered_set<std::string> warned;
};

/// Where a graphic appends its quads: it speaks in its rectangle's own units and the sink maps them
/// to the screen, tints them and clips them to the canvas.
class QuadSink {
public:
    QuadSink(UiDrawList& list, const UiAtlas& atlas, const SpriteTable& sprites)
        : list(list), atlas(atlas), sprites(sprites) {}

    /// Starts one element: its map to the screen, the colour multiplying its quads and its clip.
    void Begin(const RectTransform& rect, glm::vec4 color, UiClip clip);

    /// A quad over `local` (the element's own units) showing texture rectangle `uv`. With `snap` the
    /// quad is moved to whole pixels when the element is not turned (crisp glyphs).
    void Quad(const UiRect& local, const glm::vec4& uv, UiTexture texture = UI_ATLAS_TEXTURE,
              bool snap = false);
    /// A quad of `local` in the element's colour.
    void Solid(const UiRect& local);

    [[nodiscard]] const UiAtlas& Atlas() const { return atlas; }
    [[nodiscard]] const SpriteTable& Sprites() const { return sprites; }
    [[nodiscard]] const RectTransform& Rect() const { return *rect; }
    /// Screen pixels per local unit, vertically (glyph sizes are picked by it).
    [[nodiscard]] float PixelsPerUnit() const { return pixelsPerUnit; }
    [[nodiscard]] const glm::vec4& Color() const { return color; }

private:
    UiDrawList& list;
    const UiAtlas& atlas;
    const SpriteTable& sprites;
    const RectTransform* rect = nullptr;
    glm::mat3 toScreen{1.0f};
    glm::vec4 color{1.0f};
    UiClip clip;
    float pixelsPerUnit = 1.0f;
    bool upright = true;
};

} // namespace ui
} // namespace wb
