#pragma once
#include "platform/ui/Font.h"

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

namespace wb {

/// Where a text sits in its rectangle (the usual nine places).
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

namespace ui {

struct TextStyle {
    /// Em size in the caller's units.
    float size = 32.0f;
    TextAlignment alignment = TextAlignment::UpperLeft;
    /// Breaks lines at spaces (or inside words longer than a line) to keep within the box's width.
    bool wrap = true;
    /// Multiplies the face's line height.
    float lineSpacing = 1.0f;
};

/// One visible glyph: its slot in the face and its pen point on the baseline, in the box's space
/// (origin at the box's lower-left, y up).
struct PlacedGlyph {
    int slot = 0;
    glm::vec2 pen{0.0f};
};

/// Width of `text` on one line (line breaks are not honoured). UTF-8.
[[nodiscard]] float MeasureLine(const FontFace& face, std::string_view text, float size);

/// Lays UTF-8 `text` out in a box of `boxSize`: line breaks at '\n', wrapping when the style asks,
/// then the alignment. Fills `out` with the visible glyphs and returns the size of the laid-out
/// block (widest line, lines x line height).
glm::vec2 LayoutText(const FontFace& face, std::string_view text, const TextStyle& style, glm::vec2 boxSize,
                     std::vector<PlacedGlyph>& out);

/// Decodes UTF-8; malformed bytes read as U+FFFD.
void DecodeUtf8(std::string_view text, std::vector<char32_t>& out);

} // namespace ui
} // namespace wb
