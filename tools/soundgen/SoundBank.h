#pragma once
#include "soundgen/Signal.h"

namespace wb::soundgen {

/// The clip of SoundId `index` (0 to SOUND_COUNT - 1): normalised, and faded at both ends unless it loops.
[[nodiscard]] Signal RenderSound(int index);

} // namespace wb::soundgen
