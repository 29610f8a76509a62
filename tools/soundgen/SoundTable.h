#pragma once
#include "soundgen/Voices.h"

#include <array>
#include <span>
#include <string_view>

namespace wb::soundgen {

/// Number of SoundId values (0 to 62).
inline constexpr int SOUND_COUNT = 63;

/// What to synthesise for one SoundId.
struct SoundRecipe {
    std::string_view name; ///< the SoundId identifier, as the game spells it
    Voice voice;
    Variation variation;
    bool loop = false; ///< the clip repeats without a seam: it is neither faded nor padded
};

/// A run of consecutive identifiers that callers play as one sound with random variants.
struct SoundGroup {
    int first;
    int count;
};

/// The recipes in SoundId order.
[[nodiscard]] const std::array<SoundRecipe, SOUND_COUNT>& SoundRecipes();

/// The variant groups, in SoundId order.
[[nodiscard]] std::span<const SoundGroup> SoundGroups();

} // namespace wb::soundgen
