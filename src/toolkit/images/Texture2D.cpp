/*
 * Stores a picture as one packed byte array, bottom row first, and converts between those bytes
 * and float colours or top-down RGBA data. Single-pixel access checks the bounds and goes through
 * ToByte and ToFloat; the whole-picture calls walk the same bottom-up order or flip the rows.
 * Writing pixels leaves the version alone, so a caller ends a batch of changes with Apply. The id
 * tells pictures apart, the version tells states of one picture apart.
 */
#include "toolkit/images/Texture2D.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

std::uint64_t NextId() {
    // Atomic, so pictures made on different threads still get different ids; counting starts at 1.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

std::uint8_t ToByte(float v) {
    // Rounds rather than truncates: 0.5 becomes 127.5, then 128, and reads back as about 0.502.
    // Clamping first keeps the result within a byte.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

float ToFloat(std::uint8_t b) {
    return static_cast<float>(b) / 255.0f;
}

} // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : width(std::max(width, 0)), height(std::max(height, 0)), format(format), id(NextId()) {
    // Uses the members, not the parameters of the same name, because only the members are clamped:
    // a size of -3 by 5 gives no bytes.
    bytes.assign(static_cast<std::size_t>(this->width) * static_cast<std::size_t>(this->height) *
                     static_cast<std::size_t>(Channels()),
                 0);
}

Texture2D::Texture2D(const Texture2D& other)
    : width(other.width), height(other.height), format(other.format), bytes(other.bytes),
      version(other.version), id(NextId()) {}

Texture2D& Texture2D::operator=(const Texture2D& other) {
    if (this != &other) {
        width = other.width;
        height = other.height;
        format = other.format;
        bytes = other.bytes;
        // The picture keeps its id, so the version has to move for the new content to be noticed.
        ++version;
    }
    return *this;
}

wb::Color Texture2D::GetPixel(int x, int y) const {
    if (!Contains(x, y))
        return {0.0f, 0.0f, 0.0f, 0.0f};
    const std::uint8_t* p = bytes.data() + Offset(x, y);
    // A three-channel pixel has no p[3]: that byte belongs to the next pixel or lies past the end.
    return {ToFloat(p[0]), ToFloat(p[1]), ToFloat(p[2]),
            format == TextureFormat::RGB24 ? 1.0f : ToFloat(p[3])};
}

void Texture2D::SetPixel(int x, int y, const wb::Color& color) {
    if (!Contains(x, y))
        return;
    std::uint8_t* p = bytes.data() + Offset(x, y);
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    if (format == TextureFormat::RGBA32)
        p[3] = ToByte(color.a);
}

std::vector<wb::Color> Texture2D::GetPixels() const {
    std::vector<wb::Color> out;
    out.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out.push_back(GetPixel(x, y));
    return out;
}

void Texture2D::SetPixels(const std::vector<wb::Color>& pixels) {
    // Checked before the first write, so the list is taken whole or not at all; it also keeps
    // pixels[i++] in range.
    if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return;
    std::size_t i = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            SetPixel(x, y, pixels[i++]);
}

std::vector<std::uint8_t> Texture2D::ToRgbaTopDown() const {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    std::size_t o = 0;
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = bytes.data() + Offset(x, y);
            out[o++] = p[0];
            out[o++] = p[1];
            out[o++] = p[2];
            out[o++] = format == TextureFormat::RGB24 ? 255 : p[3];
        }
    return out;
}

Texture2D Texture2D::FromRgbaTopDown(int width, int height, const std::uint8_t* rgba, bool rgb24) {
    Texture2D t(width, height, rgb24 ? TextureFormat::RGB24 : TextureFormat::RGBA32);
    const int channels = t.Channels();
    for (int row = 0; row < t.height; ++row) {
        const int y = t.height - 1 - row;
        for (int x = 0; x < t.width; ++x) {
            // The source has four bytes a pixel even when only three are kept: at width 2, the
            // pixel at row 1, x 1 starts at byte (1 * 2 + 1) * 4 = 12.
            const std::uint8_t* src =
                rgba + (static_cast<std::size_t>(row) * static_cast<std::size_t>(t.width) +
                        static_cast<std::size_t>(x)) *
                           4;
            std::copy(src, src + channels, t.bytes.data() + t.Offset(x, y));
        }
    }
    return t;
}

bool ColorsEqual(const wb::Color& a, const wb::Color& b) {
    // Within a tenth of one 8-bit step, so colours read from pictures compare by their bytes.
    constexpr float TOLERANCE = 0.1f / 255.0f;
    // Neighbouring byte values lie 1/255 apart, ten times the tolerance, so 100 and 101 count as
    // different.
    return std::abs(a.r - b.r) < TOLERANCE && std::abs(a.g - b.g) < TOLERANCE &&
           std::abs(a.b - b.b) < TOLERANCE && std::abs(a.a - b.a) < TOLERANCE;
}

bool ColorsExactlyEqual(const wb::Color& a, const wb::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}
