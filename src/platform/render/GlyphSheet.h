#pragma once
#include "platform/render/Canvas2D.h"
#include "platform/render/RenderTypes.h"

#include <array>

namespace wb::render {

/// How one character is drawn from a glyph texture, measured in ems (the font's size is 1).
struct SheetGlyph {
    /// Texture space, (0, 0) at the image's top-left.
    Rect uv;
    /// Lower-left corner of its box from the pen on the baseline, and the box's size (y up).
    glm::vec2 offset{0.0f};
    glm::vec2 size{0.0f};
    float advance = 0.0f;
};

/// The printable ASCII characters of one face in one texture, for text the renderer draws itself
/// (labels hung in the world). Whoever bakes the interface's font hands it over; until then it is
/// empty and such text is not drawn.
struct GlyphSheet {
    static constexpr char FIRST = ' ';
    static constexpr char LAST = '~';

    TextureId texture = WHITE_TEXTURE;
    std::array<SheetGlyph, LAST - FIRST + 1> glyphs{};
    bool ready = false;

    /// The glyph of `c`, or null outside printable ASCII.
    [[nodiscard]] const SheetGlyph* Find(char c) const {
        return c >= FIRST && c <= LAST ? &glyphs[static_cast<std::size_t>(c - FIRST)] : nullptr;
    }
};

} // namespace wb::render
