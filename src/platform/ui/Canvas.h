#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/CanvasScaler.h"

namespace wb {

/// The root of an interface: its object and everything below it are laid out on the screen and drawn
/// over the world. Scaling comes from a CanvasScaler on the same object (defaults without one).
/// A canvas below another canvas is laid out as a plain element of the outer one.
class Canvas : public Component {
public:
    /// Canvases draw in ascending order, so a higher order lies on top and takes pointers first.
    int sortOrder = 0;

    /// Scale, place on screen and size in units, as of the last layout.
    [[nodiscard]] const CanvasScaling& Scaling() const { return scaling; }
    /// The canvas in its own units (the reference resolution when letterboxed).
    [[nodiscard]] glm::vec2 Size() const { return scaling.size; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class UiModule;
    CanvasScaling scaling;
};

} // namespace wb
