/*
 * Converts between PNG or JPEG bytes and pictures through stb, with four-channel rows from the top
 * down as the common form on both ways.
 */
#include "toolkit/images/PictureCodec.h"

#include <limits>

// Kept private to this file so another folder's copy of stb cannot clash with it.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

std::optional<Texture2D> DecodePicture(const std::vector<std::uint8_t>& bytes) {
    // stb takes the length as an int, so larger inputs are refused before the cast below could
    // overflow.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return std::nullopt;
    const int length = static_cast<int>(bytes.size());
    int w = 0;
    int h = 0;
    int channels = 0;
    // The final 4 forces RGBA output, while channels still reports what the file holds and so
    // decides the format below.
    stbi_uc* rgba = stbi_load_from_memory(bytes.data(), length, &w, &h, &channels, 4);
    if (!rgba)
        return std::nullopt;
    Texture2D picture = Texture2D::FromRgbaTopDown(w, h, rgba, channels == 3);
    stbi_image_free(rgba);
    return picture;
}

std::vector<std::uint8_t> EncodeToPNG(const Texture2D& picture) {
    std::vector<std::uint8_t> out;
    if (picture.Width() == 0 || picture.Height() == 0)
        return out;
    const std::vector<std::uint8_t> rgba = picture.ToRgbaTopDown();
    // The writer hands its output to the callback, which appends, so several pieces would join in
    // order. The last argument is the row stride in bytes: 40 for a width of 10.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* sink = static_cast<std::vector<std::uint8_t>*>(context);
            const auto* begin = static_cast<const std::uint8_t*>(data);
            sink->insert(sink->end(), begin, begin + size);
        },
        &out, picture.Width(), picture.Height(), 4, rgba.data(), picture.Width() * 4);
    return out;
}
