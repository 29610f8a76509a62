#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/UiGeometry.h"

namespace wb {

enum class CanvasScaleMode {
    Letterbox, ///< the reference shape fitted inside the window, centred, bars on the sides left over
    MatchWidthOrHeight, ///< the whole window, scaled by a blend of the width and height ratios
};

/// Where a canvas lies on the screen and how large its units are.
struct CanvasScaling {
    /// Screen pixels per canvas unit.
    float scale = 1.0f;
    /// The canvas on the screen, pixels, origin bottom-left.
    UiRect viewport;
    /// The canvas in its own units.
    glm::vec2 size{0.0f};
};

/// Fits a canvas designed at `reference` units into a window of `window` pixels.
/// `match` (MatchWidthOrHeight only): 0 follows the width, 1 the height, between blends them in log space.
[[nodiscard]] CanvasScaling ComputeCanvasScaling(glm::vec2 reference, CanvasScaleMode mode, float match,
                                                 glm::vec2 window);

/// The shape a canvas is designed at unless its CanvasScaler says otherwise: a portrait phone.
inline const glm::vec2 DEFAULT_REFERENCE_RESOLUTION{720.0f, 1280.0f};

/// How the canvas on the same object scales to the window. A canvas without one uses these defaults:
/// a portrait phone shape, letterboxed.
class CanvasScaler : public Component {
public:
    /// Size the layout was designed at (canvas units).
    glm::vec2 referenceResolution = DEFAULT_REFERENCE_RESOLUTION;
    CanvasScaleMode scaleMode = CanvasScaleMode::Letterbox;
    /// MatchWidthOrHeight: 0 follows the width, 1 the height.
    float matchWidthOrHeight = 0.0f;

    [[nodiscard]] CanvasScaling Compute(glm::vec2 window) const {
        return ComputeCanvasScaling(referenceResolution, scaleMode, matchWidthOrHeight, window);
    }
};

} // namespace wb
