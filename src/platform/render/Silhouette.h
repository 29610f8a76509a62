#pragma once
#include "platform/scene/Component.h"
#include "platform/serialize/TypeRegistry.h"

namespace wb {

/// Shows the opaque renderers below its object as one flat `color` wherever something nearer covers
/// them, so a figure stays in sight inside a crowd. A renderer takes the nearest one above it (or on its
/// own object) when either is enabled.
class Silhouette : public Component {
public:
    Silhouette() { SetFrameSteps(0); }

    /// The colour of the covered parts, drawn as it is (no light, no fog).
    Color color{1.0f, 1.0f, 1.0f, 1.0f};

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace wb
