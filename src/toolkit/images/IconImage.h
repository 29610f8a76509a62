#pragma once
#include "platform/scene/Component.h"

#include <string>

namespace wb {
class Image;
}

/// Shows a picture file of the assets in the Image of its object, for templates that name their icons
/// by path ("sprites/ui/StarFull.png").
class IconImage final : public wb::Component {
public:
    /// A PNG or JPEG below the assets folder.
    std::string icon;

protected:
    void OnCreated() override;
};

/// Lets `image` show the picture file at `assetPath`, read once per engine into an interface sprite
/// named after the path. A path with no readable picture leaves the image as it was.
void ShowIcon(wb::Image& image, const std::string& assetPath);
