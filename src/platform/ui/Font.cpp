/*
 * Loads a TrueType file for metric queries at a given size, and packs the glyph images of several
 * faces into one shared bitmap. Everything is indexed by slot: ASCII, then Latin, then the extra
 * code points, and the tables and pack ranges must keep that order. Load must succeed before
 * PackFaces, which reads the kept file bytes and fills the boxes that Glyph returns. Loading again
 * replaces those boxes too, so the face must then be packed again.
 */
#include "platform/ui/Font.h"

#include "platform/core/Log.h"

#include <fstream>
#include <iterator>
#include <vector>

// Private to this file, so another library's copy of stb cannot clash with ours.
#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace wb::ui {
namespace {

constexpr int ASCII_FIRST = 32;
constexpr int ASCII_COUNT = 95;
constexpr int LATIN_FIRST = 160;
constexpr int LATIN_COUNT = 96;
// ASCII takes slots 0 to 94 and Latin 95 to 190, so the extras start at 191.
constexpr int EXTRA_FIRST_SLOT = ASCII_COUNT + LATIN_COUNT;
constexpr int QUESTION_SLOT = '?' - ASCII_FIRST;

// Inverse of FontFace::Slot for valid slots: slot 100 gives 160 + 100 - 95 = 165, and Slot(165)
// gives 100 again.
char32_t CodepointOf(int slot) {
    if (slot >= EXTRA_FIRST_SLOT)
        return EXTRA_CODEPOINTS[static_cast<std::size_t>(slot - EXTRA_FIRST_SLOT)];
    return static_cast<char32_t>(slot < ASCII_COUNT ? ASCII_FIRST + slot : LATIN_FIRST + slot - ASCII_COUNT);
}

} // namespace

struct FontFace::Impl {
    // The stb font info points into these bytes, so they must live unchanged as long as info does.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float unitScale = 0.0f; // em size 1 per font unit
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    std::array<int, GLYPH_COUNT> advance{};
    // The row is the previous slot, the column the following one.
    std::vector<std::int16_t> kerning; // ASCII_COUNT x ASCII_COUNT, font units
    std::array<std::array<BakedGlyph, GLYPH_COUNT>, BAKED_SIZES.size()> baked{};
};

FontFace::FontFace() : impl(std::make_unique<Impl>()) {}
FontFace::~FontFace() = default;

bool FontFace::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::Error("Font: cannot read {0}", path);
        return false;
    }
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Built aside and swapped in at the end, so a failed load leaves the face as it was.
    auto next = std::make_unique<Impl>();
    next->data = std::move(data);
    const int offset = next->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(next->data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&next->info, next->data.data(), offset)) {
        log::Error("Font: {0} is not a TrueType font", path);
        return false;
    }
    Impl& f = *next;
    f.unitScale = stbtt_ScaleForMappingEmToPixels(&f.info, 1.0f);
    stbtt_GetFontVMetrics(&f.info, &f.ascent, &f.descent, &f.lineGap);
    std::array<int, GLYPH_COUNT> glyphs{};
    for (int slot = 0; slot < GLYPH_COUNT; ++slot) {
        // stb returns glyph 0 for a character the font lacks, so that slot gets the missing-glyph
        // advance.
        glyphs[slot] = stbtt_FindGlyphIndex(&f.info, static_cast<int>(CodepointOf(slot)));
        int lsb = 0;
        stbtt_GetGlyphHMetrics(&f.info, glyphs[slot], &f.advance[slot], &lsb);
    }
    f.kerning.assign(static_cast<std::size_t>(ASCII_COUNT) * ASCII_COUNT, 0);
    // A font with neither table keeps the zeros and skips 9025 pair lookups.
    if (f.info.kern || f.info.gpos)
        for (int a = 0; a < ASCII_COUNT; ++a)
            for (int b = 0; b < ASCII_COUNT; ++b)
                f.kerning[a * ASCII_COUNT + b] =
                    static_cast<std::int16_t>(stbtt_GetGlyphKernAdvance(&f.info, glyphs[a], glyphs[b]));
    impl = std::move(next);
    return true;
}

int FontFace::Slot(char32_t c) {
    if (c >= ASCII_FIRST && c < ASCII_FIRST + ASCII_COUNT)
        return static_cast<int>(c) - ASCII_FIRST;
    if (c >= LATIN_FIRST && c < LATIN_FIRST + LATIN_COUNT)
        return ASCII_COUNT + static_cast<int>(c) - LATIN_FIRST;
    for (std::size_t i = 0; i < EXTRA_CODEPOINTS.size(); ++i)
        if (EXTRA_CODEPOINTS[i] == c)
            return EXTRA_FIRST_SLOT + static_cast<int>(i);
    // There is no failure value, so the result can always index the per-slot tables.
    return QUESTION_SLOT;
}

float FontFace::Ascent(float size) const {
    return static_cast<float>(impl->ascent) * impl->unitScale * size;
}
float FontFace::Descent(float size) const {
    return static_cast<float>(impl->descent) * impl->unitScale * size;
}
// Descent is normally negative, so subtracting it adds the depth below the baseline: 800, -200 and
// a gap of 100 give 1100 font units.
float FontFace::LineHeight(float size) const {
    return static_cast<float>(impl->ascent - impl->descent + impl->lineGap) * impl->unitScale * size;
}
float FontFace::Advance(int slot, float size) const {
    return static_cast<float>(impl->advance[slot]) * impl->unitScale * size;
}
float FontFace::Kerning(int previousSlot, int slot, float size) const {
    // Pairs beyond ASCII have no table entry, and the table is empty until a font is loaded.
    if (previousSlot < 0 || previousSlot >= ASCII_COUNT || slot >= ASCII_COUNT || impl->kerning.empty())
        return 0.0f;
    return static_cast<float>(impl->kerning[previousSlot * ASCII_COUNT + slot]) * impl->unitScale * size;
}

// Relies on BAKED_SIZES ascending. A wanted 30 pixels accepts the first size from 27 up; when none
// is large enough, the last one is used.
int FontFace::BakedSizeFor(float pixels) {
    // The smallest size not much below the wanted one: shrinking a little stays sharp, growing blurs.
    for (int i = 0; i < static_cast<int>(BAKED_SIZES.size()); ++i)
        if (BAKED_SIZES[i] >= pixels * 0.9f)
            return i;
    return static_cast<int>(BAKED_SIZES.size()) - 1;
}

// Indices are not checked: they come from BakedSizeFor and Slot. The reference is valid until the
// next Load, which replaces impl.
const BakedGlyph& FontFace::Glyph(int sizeIndex, int slot) const {
    return impl->baked[sizeIndex][slot];
}

bool PackFaces(std::span<FontFace* const> faces, std::uint8_t* pixels, int width, int height) {
    stbtt_pack_context pack;
    // The bitmap has one byte per pixel and rows of exactly width bytes; one pixel of padding
    // keeps neighbouring glyphs apart.
    if (!stbtt_PackBegin(&pack, pixels, width, height, width, 1, nullptr))
        return false;
    bool fitted = true;
    // Scratch space laid out by slot and reused for each size, so the boxes are copied out before
    // the next pass.
    std::array<stbtt_packedchar, GLYPH_COUNT> chars{};
    std::array<int, EXTRA_CODEPOINTS.size()> extras{};
    for (std::size_t i = 0; i < extras.size(); ++i)
        extras[i] = static_cast<int>(EXTRA_CODEPOINTS[i]);
    for (FontFace* face : faces) {
        FontFace::Impl& f = *face->impl;
        // Once one size does not fit, the remaining sizes and faces are skipped and the function
        // returns false.
        for (std::size_t s = 0; s < BAKED_SIZES.size() && fitted; ++s) {
            stbtt_pack_range ranges[3]{};
            // STBTT_POINT_SIZE makes stb scale by the em instead of ascent to descent, which
            // matches unitScale in the metric queries.
            ranges[0].font_size = STBTT_POINT_SIZE(BAKED_SIZES[s]);
            ranges[0].first_unicode_codepoint_in_range = ASCII_FIRST;
            ranges[0].num_chars = ASCII_COUNT;
            ranges[0].chardata_for_range = chars.data();
            ranges[1] = ranges[0];
            ranges[1].first_unicode_codepoint_in_range = LATIN_FIRST;
            ranges[1].num_chars = LATIN_COUNT;
            ranges[1].chardata_for_range = chars.data() + ASCII_COUNT;
            ranges[2] = ranges[0];
            ranges[2].first_unicode_codepoint_in_range = 0;
            // With an array set, stb reads the code points from it instead of counting up from a
            // first one.
            ranges[2].array_of_unicode_codepoints = extras.data();
            ranges[2].num_chars = static_cast<int>(extras.size());
            ranges[2].chardata_for_range = chars.data() + EXTRA_FIRST_SLOT;
            fitted = stbtt_PackFontRanges(&pack, f.data.data(), 0, ranges, 3) != 0;
            for (int i = 0; i < GLYPH_COUNT; ++i) {
                const stbtt_packedchar& c = chars[i];
                f.baked[s][i] = {c.x0, c.y0, c.x1, c.y1, c.xoff, c.yoff, c.xoff2, c.yoff2};
            }
        }
    }
    stbtt_PackEnd(&pack);
    return fitted;
}

} // namespace wb::ui
