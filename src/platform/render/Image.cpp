#include "platform/render/Image.h"

#include "platform/core/Log.h"

// Kept private to this file so another folder's copy of the writer cannot clash with it.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace wb::render {

bool SavePng(const Image& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() <
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        log::Error("Screenshot: no pixels to write to {0}", path);
        return false;
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        log::Error("Screenshot: cannot write {0}", path);
        return false;
    }
    return true;
}

} // namespace wb::render
