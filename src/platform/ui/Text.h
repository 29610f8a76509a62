#pragma once
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

#include <string>
#include <vector>

namespace wb {

/// A label: UTF-8 text in the interface font, laid out in its rectangle.
class Text : public Graphic {
public:
    std::string text;
    /// Em size in canvas units.
    float fontSize = 32.0f;
    TextAlignment alignment = TextAlignment::UpperLeft;
    /// Breaks lines to keep within the rectangle's width; off, lines run past it.
    bool wrap = true;
    bool bold = false;
    /// Multiplies the font's line height.
    float lineSpacing = 1.0f;

protected:
    void Emit(ui::QuadSink& sink) override;

private:
    /// What the cached layout was made from; a change of any of these lays the text out again.
    struct LaidOut {
        std::string text;
        ui::TextStyle style;
        glm::vec2 box{-1.0f};
        const ui::FontFace* face = nullptr;
        int atlasVersion = -1;
    };
    [[nodiscard]] bool LayoutIsCurrent(const ui::FontFace* face, glm::vec2 box, int atlasVersion) const;

    LaidOut laidOut;
    std::vector<ui::PlacedGlyph> glyphs;
};

} // namespace wb
