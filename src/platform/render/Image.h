#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace wb::render {

/// RGBA pixels, rows from top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// The pixel at (x, y), with y counted from the top row.
    [[nodiscard]] const std::uint8_t* At(int x, int y) const {
        return rgba.data() +
               (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
                   4;
    }
};

/// Writes `image` as a PNG file; false, with the reason logged, when it cannot.
bool SavePng(const Image& image, const std::string& path);

} // namespace wb::render
