#pragma once
#include "platform/scene/Component.h"

#include <string>

/// Shows a picture file of the assets in the Image of its object, for templates that name their icons
/// by path ("sprites/ui/StarFull.png").
class IconImage final : public wb::Component {
public:
    /// A PNG below the assets folder.
    std::string icon;

protected:
    void OnCreated() override;
};
