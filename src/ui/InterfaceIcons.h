#pragma once
#include <string>

namespace wb {
class Image;
}

/// Lets `image` show the picture file at `assetPath` (a PNG below the assets folder), read once per
/// program run into an interface sprite named after the path. A path with no readable picture leaves
/// the image as it was.
void ShowIcon(wb::Image& image, const std::string& assetPath);
