#pragma once
#include "platform/serialize/TypeRegistry.h"

#include <cstdint>
#include <vector>

/// How a picture keeps its pixels.
enum class TextureFormat {
    RGBA32, ///< four 8-bit channels
    RGB24,  ///< three 8-bit channels; alpha reads as 1
};

/// A picture held in memory: width × height pixels addressed (x, y), x from the left and y from the
/// bottom row. Channels are read and written as floats in [0, 1] and kept as bytes, so a written
/// value reads back rounded to the nearest 1/255 and clamped to [0, 1]. A new picture is clear
/// (0, 0, 0, 0); a three-channel one reads (0, 0, 0, 1).
class Texture2D {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    Texture2D(const Texture2D& other);
    Texture2D& operator=(const Texture2D& other);
    Texture2D(Texture2D&&) noexcept = default;
    Texture2D& operator=(Texture2D&&) noexcept = default;

    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }
    [[nodiscard]] TextureFormat Format() const { return format; }
    [[nodiscard]] bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    /// The pixel at (x, y); clear outside the picture.
    [[nodiscard]] wb::Color GetPixel(int x, int y) const;
    /// Writes the pixel at (x, y); nothing outside the picture.
    void SetPixel(int x, int y, const wb::Color& color);
    /// Every pixel, row by row from the bottom.
    [[nodiscard]] std::vector<wb::Color> GetPixels() const;
    /// Replaces every pixel (row by row from the bottom); a list of the wrong length changes nothing.
    void SetPixels(const std::vector<wb::Color>& pixels);

    /// Commits the changes made so far: whoever shows the picture takes the new pixels.
    void Apply() { ++version; }
    /// Grows with each Apply.
    [[nodiscard]] int Version() const { return version; }
    /// Unique for every picture made in this run (a copy gets a new one).
    [[nodiscard]] std::uint64_t Id() const { return id; }

    /// RGBA bytes with the top row first (what image files and the interface's sprites hold).
    [[nodiscard]] std::vector<std::uint8_t> ToRgbaTopDown() const;
    /// A four-channel picture from RGBA bytes with the top row first; three-channel when `rgb24`
    /// (the alpha bytes are dropped).
    [[nodiscard]] static Texture2D FromRgbaTopDown(int width, int height, const std::uint8_t* rgba,
                                                   bool rgb24 = false);

private:
    [[nodiscard]] int Channels() const { return format == TextureFormat::RGB24 ? 3 : 4; }
    [[nodiscard]] std::size_t Offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
               static_cast<std::size_t>(Channels());
    }

    int width;
    int height;
    TextureFormat format;
    std::vector<std::uint8_t> bytes;
    int version = 0;
    std::uint64_t id;
};

/// Colour equality of pictures: all four channels within a tiny tolerance.
[[nodiscard]] bool ColorsEqual(const wb::Color& a, const wb::Color& b);
/// Red, green and blue equal as floats; alpha ignored.
[[nodiscard]] bool ColorsExactlyEqual(const wb::Color& a, const wb::Color& b);
