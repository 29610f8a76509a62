#pragma once
#include "platform/scene/Component.h"

namespace wb {

/// Fades and locks a whole branch of the interface: its values multiply (alpha) or combine (the two
/// flags) with those of the groups above it.
class CanvasGroup : public Component {
public:
    /// Opacity of everything below, in [0, 1].
    float alpha = 1.0f;
    /// When off, nothing below takes pointer events, yet presses on it do not reach what lies under it.
    bool interactable = true;
    /// When off, presses pass through everything below to what lies under it.
    bool blocksRaycasts = true;
};

} // namespace wb
