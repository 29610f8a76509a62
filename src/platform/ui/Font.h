#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace wb::ui {

/// Codepoints every face carries: printable ASCII (32-126), Latin-1 (160-255) and the common dashes,
/// quotes, bullet, ellipsis and euro sign. Others show as '?'.
inline constexpr std::array<char32_t, 10> EXTRA_CODEPOINTS{U'\u2013', U'\u2014', U'\u2018', U'\u2019',
                                                           U'\u201C', U'\u201D', U'\u2022', U'\u2026',
                                                           U'\u20AC', U'\u2122'};
inline constexpr int GLYPH_COUNT = 95 + 96 + static_cast<int>(EXTRA_CODEPOINTS.size());
/// Pixel sizes (em) baked into the atlas; text picks the nearest for its size on screen.
inline constexpr std::array<float, 4> BAKED_SIZES{16.0f, 28.0f, 48.0f, 80.0f};

/// One glyph of one baked size: its box in the atlas and how it stands on the pen.
struct BakedGlyph {
    /// Atlas pixels, from the atlas's top-left.
    std::uint16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    /// Corners of the box relative to the pen on the baseline, pixels of the baked size, y down.
    float xoff = 0.0f, yoff = 0.0f, xoff2 = 0.0f, yoff2 = 0.0f;
};

/// A TrueType face: layout metrics at any size (from font units, so text lays out the same at every
/// window size) and the glyphs of the baked sizes.
class FontFace {
public:
    FontFace();
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    /// Reads a .ttf file; false (logged with the path) when it cannot be read or parsed.
    bool Load(const std::string& path);

    /// Slot of a codepoint in the glyph tables ('?' for codepoints the face does not carry).
    [[nodiscard]] static int Slot(char32_t codepoint);

    /// Metrics at em size `size`, in the caller's units (ascent up, descent negative).
    [[nodiscard]] float Ascent(float size) const;
    [[nodiscard]] float Descent(float size) const;
    [[nodiscard]] float LineHeight(float size) const;
    [[nodiscard]] float Advance(int slot, float size) const;
    /// Adjustment between two neighbouring glyphs (ASCII pairs; zero elsewhere).
    [[nodiscard]] float Kerning(int previousSlot, int slot, float size) const;

    /// Index into BAKED_SIZES best drawn at `pixels` on screen.
    [[nodiscard]] static int BakedSizeFor(float pixels);
    [[nodiscard]] const BakedGlyph& Glyph(int sizeIndex, int slot) const;

private:
    friend bool PackFaces(std::span<FontFace* const> faces, std::uint8_t* pixels, int width, int height);
    struct Impl;
    std::unique_ptr<Impl> impl;
};

/// Rasterises every baked size of `faces` into the R8 bitmap of `width` x `height` (rows top first).
/// False when they do not fit.
bool PackFaces(std::span<FontFace* const> faces, std::uint8_t* pixels, int width, int height);

} // namespace wb::ui
