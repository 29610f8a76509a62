#include "platform/ui/Image.h"

#include "platform/ui/QuadSink.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiAtlas.h"

#include <algorithm>

namespace wb {
namespace {

/// One stretch of the nine-slice along an axis: where it lies in local units and in texture space.
struct Span {
    float lo, hi;   // local
    float uLo, uHi; // texture
};

/// The three spans of an axis; borders that do not fit the length shrink together.
std::array<Span, 3> Slices(float lo, float length, float borderLo, float borderHi, float uLo, float uLength,
                           float uBorderLo, float uBorderHi) {
    const float total = borderLo + borderHi;
    const float shrink = total > length && total > 0.0f ? length / total : 1.0f;
    const float a = lo + borderLo * shrink;
    const float b = lo + length - borderHi * shrink;
    const float ua = uLo + uBorderLo;
    const float ub = uLo + uLength - uBorderHi;
    return {Span{lo, a, uLo, ua}, Span{a, b, ua, ub}, Span{b, lo + length, ub, uLo + uLength}};
}

} // namespace

void Image::Emit(ui::QuadSink& sink) {
    const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fill <= 0.0f)
        return;
    const UiRect& r = sink.Rect().Rect();
    const float limit = r.min.x + r.size.x * fill;
    const Sprite& s =
        sprite.empty() ? sink.Atlas().White() : sink.Sprites().FindOr(sprite, sink.Atlas().White());

    // Texture space runs down from the image's top; local space runs up from the rectangle's bottom,
    // so the bottom border of the sprite (in pixels) is at the high end of v.
    const glm::vec2 perPixel(s.uv.z / s.size.x, s.uv.w / s.size.y);
    const auto columns = Slices(r.min.x, r.size.x, s.border.x * borderScale, s.border.z * borderScale, s.uv.x,
                                s.uv.z, s.border.x * perPixel.x, s.border.z * perPixel.x);
    const auto rows = Slices(r.min.y, r.size.y, s.border.y * borderScale, s.border.w * borderScale, 0.0f,
                             s.uv.w, s.border.y * perPixel.y, s.border.w * perPixel.y);
    for (const Span& row : rows) {
        if (row.hi <= row.lo)
            continue;
        // v of this row: measured from the sprite's bottom (uLo..uHi), flipped into top-down texture space.
        const float vTop = s.uv.y + s.uv.w - row.uHi;
        const float vHeight = row.uHi - row.uLo;
        for (const Span& column : columns) {
            if (column.hi <= column.lo || column.lo >= limit)
                continue;
            float hi = column.hi;
            float uHi = column.uHi;
            if (hi > limit) {
                uHi = column.uLo + (column.uHi - column.uLo) * (limit - column.lo) / (column.hi - column.lo);
                hi = limit;
            }
            sink.Quad({{column.lo, row.lo}, {hi - column.lo, row.hi - row.lo}},
                      {column.uLo, vTop, uHi - column.uLo, vHeight}, s.texture);
        }
    }
}

} // namespace wb
