/*
 * Turns UTF-8 text into pen positions for its visible glyphs. LayoutText decodes the bytes to code
 * points, has BreakLines cut them into ranges with known widths, and then walks each range to
 * place glyphs by the alignment. Measuring and placing must add up advances and kerning in the
 * same way, or centred and right-aligned lines would sit off their marks.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>

namespace wb::ui {
namespace {

struct Line {
    std::size_t begin;
    std::size_t end;
    float width;
};

// Sums advances and kerning over [begin, end). The first glyph passes -1 as its predecessor, since
// nothing stands before it to kern with.
float Width(const FontFace& face, const std::vector<char32_t>& cps, std::size_t begin, std::size_t end,
            float size) {
    float w = 0.0f;
    int previous = -1;
    for (std::size_t i = begin; i < end; ++i) {
        const int slot = FontFace::Slot(cps[i]);
        w += face.Advance(slot, size) + face.Kerning(previous, slot, size);
        previous = slot;
    }
    return w;
}

// Greedy breaking in one pass: each line takes characters until the next one would overflow the
// box. Lines are half-open ranges that leave out the newline or space they broke at. With
// characters 10 wide, no kerning and a box of 35, "aa bb" overflows at the first b (30 + 10), so
// the line is "aa", 20 wide, and the next starts at that b.
void BreakLines(const FontFace& face, const std::vector<char32_t>& cps, const TextStyle& style,
                float boxWidth, std::vector<Line>& lines) {
    constexpr auto NONE = static_cast<std::size_t>(-1);
    std::size_t start = 0;
    std::size_t lastSpace = NONE;
    float width = 0.0f;
    float widthAtSpace = 0.0f;
    int previous = -1;
    std::size_t i = 0;
    // Moving i back to the line's start measures the carried-over part of a word again, now
    // without kerning against the previous line.
    auto newLine = [&](std::size_t next) {
        start = next;
        i = next;
        width = 0.0f;
        previous = -1;
        lastSpace = NONE;
    };
    while (i < cps.size()) {
        const char32_t c = cps[i];
        if (c == U'\n') {
            lines.push_back({start, i, width});
            newLine(i + 1);
            continue;
        }
        const int slot = FontFace::Slot(c);
        const float advance = face.Advance(slot, style.size) + face.Kerning(previous, slot, style.size);
        // A hair of slack so a text measured to fit its box exactly does not wrap from rounding.
        if (style.wrap && i > start && c != U' ' && width + advance > boxWidth + 1e-3f) {
            // Without a space the word itself is cut before this character. The test i > start
            // above leaves at least one character on every such line, so the loop moves on even in
            // a box narrower than a glyph.
            if (lastSpace != NONE) {
                lines.push_back({start, lastSpace, widthAtSpace});
                newLine(lastSpace + 1);
            } else {
                lines.push_back({start, i, width});
                newLine(i);
            }
            continue;
        }
        // Spaces do not trigger a wrap themselves. The width is noted before the space is added,
        // so a line broken here does not count it when aligned.
        if (c == U' ') {
            lastSpace = i;
            widthAtSpace = width;
        }
        width += advance;
        previous = slot;
        ++i;
    }
    // The rest always becomes a line, so empty text gives one empty line and a trailing newline
    // adds one.
    lines.push_back({start, cps.size(), width});
}

} // namespace

void DecodeUtf8(std::string_view text, std::vector<char32_t>& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
        // cannot start a sequence. For E2 82 AC that is 2, and the payloads 2, 02 and 2C join to
        // U+20AC.
        const int extra = b < 0x80           ? 0
                          : (b >> 5) == 0x6  ? 1
                          : (b >> 4) == 0xE  ? 2
                          : (b >> 3) == 0x1E ? 3
                                             : -1;
        char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            ok = (n & 0xC0) == 0x80;
            c = (c << 6) | (n & 0x3F);
        }
        // Only one byte is skipped, so a valid character right after a broken sequence is still
        // read.
        if (!ok) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
}

float MeasureLine(const FontFace& face, std::string_view text, float size) {
    std::vector<char32_t> cps;
    DecodeUtf8(text, cps);
    return Width(face, cps, 0, cps.size(), size);
}

glm::vec2 LayoutText(const FontFace& face, std::string_view text, const TextStyle& style, glm::vec2 boxSize,
                     std::vector<PlacedGlyph>& out) {
    out.clear();
    std::vector<char32_t> cps;
    DecodeUtf8(text, cps);
    std::vector<Line> lines;
    BreakLines(face, cps, style, boxSize.x, lines);

    const float lineHeight = face.LineHeight(style.size) * style.lineSpacing;
    // Descent counts as negative below the baseline, so ascent - descent is the glyphs' full
    // height. With a line height of 40, ascent 30 and descent -8, the first baseline lies 31 below
    // the top.
    const float ascent = face.Ascent(style.size);
    const float descent = face.Descent(style.size);
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // Relies on the order of TextAlignment, three columns to a row: LowerCenter is 7, giving
    // column 1 and row 2.
    const int column = static_cast<int>(style.alignment) % 3;
    const int row = static_cast<int>(style.alignment) / 3;
    // Height of the block's upper edge above the box's bottom. A block of 40 in a box of 100
    // starts at 100, 70 or 40 for upper, middle and lower.
    const float top = row == 0 ? boxSize.y : row == 1 ? 0.5f * (boxSize.y + blockHeight) : blockHeight;
    // Each line's box is one line height tall with the glyphs' ascent and descent centred in it.
    const float firstBaseline = top - 0.5f * (lineHeight - (ascent - descent)) - ascent;

    float widest = 0.0f;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        widest = std::max(widest, line.width);
        float x = column == 0 ? 0.0f : column == 1 ? 0.5f * (boxSize.x - line.width) : boxSize.x - line.width;
        const float y = firstBaseline - lineHeight * static_cast<float>(l);
        int previous = -1;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const int slot = FontFace::Slot(cps[i]);
            // Kerning moves the pen before the glyph is placed, the advance after it. Spaces get
            // no glyph but still move the pen.
            x += face.Kerning(previous, slot, style.size);
            if (cps[i] != U' ' && cps[i] != U'\u00A0')
                out.push_back({slot, {x, y}});
            x += face.Advance(slot, style.size);
            previous = slot;
        }
    }
    return {widest, blockHeight};
}

} // namespace wb::ui
