/*
 * Turns a label into quads, one for each visible glyph and pass. Emit picks the face, refreshes
 * the cached layout if one of its inputs changed, then scales glyphs baked at a fixed pixel size
 * to the label's font size. The layout is kept in box space, so a label that only moves reuses it
 * while its quads are made anew.
 */
#include "platform/ui/Text.h"

#include "platform/ui/QuadSink.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiAtlas.h"

#include <algorithm>
#include <cmath>

namespace wb {

// Bold needs no check of its own, as it shows up as a different face. The atlas version must match
// because a rebuild replaces the faces, and a new one could sit at the old address.
bool Text::LayoutIsCurrent(const ui::FontFace* face, glm::vec2 box, int atlasVersion) const {
    const ui::TextStyle& s = laidOut.style;
    return laidOut.face == face && laidOut.atlasVersion == atlasVersion && laidOut.box == box &&
           s.size == fontSize && s.alignment == alignment && s.wrap == wrap && s.lineSpacing == lineSpacing &&
           laidOut.text == text;
}

void Text::Emit(ui::QuadSink& sink) {
    const ui::UiAtlas& atlas = sink.Atlas();
    const ui::FontFace* face = atlas.Face(bold);
    if (!face || text.empty() || fontSize <= 0.0f)
        return;
    const UiRect& r = sink.Rect().Rect();
    if (!LayoutIsCurrent(face, r.size, atlas.Version())) {
        laidOut = {text, {fontSize, alignment, wrap, lineSpacing}, r.size, face, atlas.Version()};
        ui::LayoutText(*face, text, laidOut.style, r.size, glyphs);
    }

    const float pixels = fontSize * sink.PixelsPerUnit();
    const int sizeIndex = ui::FontFace::BakedSizeFor(pixels);
    const float unitsPerPixel = fontSize / ui::BAKED_SIZES[static_cast<std::size_t>(sizeIndex)];
    const glm::vec2 atlasSize(static_cast<float>(atlas.Width()), static_cast<float>(atlas.Height()));
    // Drawn at its baked size the glyph lands on whole pixels; scaled, snapping would only jitter.
    const bool snap = std::abs(unitsPerPixel * sink.PixelsPerUnit() - 1.0f) < 0.02f;
    const bool thicken = bold && atlas.SyntheticBold();
    // The second pass shifts by 1/24 of the em but at least one screen pixel, turned into canvas
    // units: 48 pixels of text shift by 2 pixels.
    const float boldShift = std::max(1.0f, pixels / 24.0f) / std::max(sink.PixelsPerUnit(), 1e-6f);
    for (int pass = 0; pass < (thicken ? 2 : 1); ++pass) {
        const glm::vec2 origin = r.min + glm::vec2(boldShift * static_cast<float>(pass), 0.0f);
        for (const ui::PlacedGlyph& g : glyphs) {
            const ui::BakedGlyph& b = face->Glyph(sizeIndex, g.slot);
            // Baked offsets grow downwards while the box has y up, so the signs flip and the
            // glyph's bottom edge, yoff2, gives the lower corner.
            const glm::vec2 lo = origin + g.pen + glm::vec2(b.xoff, -b.yoff2) * unitsPerPixel;
            const glm::vec2 hi = origin + g.pen + glm::vec2(b.xoff2, -b.yoff) * unitsPerPixel;
            const glm::vec4 uv(static_cast<float>(b.x0) / atlasSize.x, static_cast<float>(b.y0) / atlasSize.y,
                               static_cast<float>(b.x1 - b.x0) / atlasSize.x,
                               static_cast<float>(b.y1 - b.y0) / atlasSize.y);
            sink.Quad({lo, hi - lo}, uv, UI_ATLAS_TEXTURE, snap);
        }
    }
}

} // namespace wb
