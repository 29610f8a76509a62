#pragma once
#include "base/SoundId.h"
#include "soundgen/Voices.h"

#include <array>
#include <span>
#include <string_view>

namespace wb::soundgen {

/// Number of SoundId values.
inline constexpr int SOUND_COUNT = SOUND_ID_COUNT;

/// What to synthesise for one SoundId.
struct SoundRecipe {
    SoundId id;
    Voice voice;
    Variation variation;
    bool loop = false; ///< the clip repeats without a seam: it is neither faded nor padded

    /// The identifier as the game spells it ("PistolShot1").
    [[nodiscard]] constexpr std::string_view Name() const { return EnumName(id); }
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
