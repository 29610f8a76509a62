#pragma once

namespace wb {

/// Registers the animation components ("Animator", "ClipPlayer") with the type registry.
void RegisterAnimTypes();

} // namespace wb
