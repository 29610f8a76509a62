#pragma once
#include "platform/audio/AudioGroup.h"

/// The game's kinds of sound and their mixing channels, 64 in all: a burst of shots never cuts the
/// music or a pickup. Scene data names a source's group by these names.
[[nodiscard]] wb::MixLayout SoundMixLayout();
