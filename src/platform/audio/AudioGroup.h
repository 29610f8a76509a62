#pragma once
#include <array>
#include <cstddef>

namespace wb {

/// Kinds of sound, each with its own mixing channels, so that a burst of one kind can only
/// take channels from itself: shots never cut the music or a pickup.
enum class AudioGroup {
    Music,      ///< music tracks (several, so tracks can cross-fade)
    Ui,         ///< interface clicks, level-up sounds
    Pickup,     ///< bonus pickups
    Shots,      ///< the hero's guns and their ricochets, fuses, rockets in flight
    Enemies,    ///< zombie attacks, hits and deaths, the boss
    Explosions, ///< blasts and impacts
    Hero,       ///< the hero's hurt and death sounds, alarms
};

inline constexpr std::size_t AUDIO_GROUP_COUNT = 7;

/// Mixing channels of one group.
struct AudioGroupSettings {
    /// Channels reserved for the group.
    int channels = 1;
    /// Copies of one clip that may sound at once in the group; a further play takes over the oldest copy.
    int maxCopiesPerClip = 1;
};

/// Channels of every group, indexed by `AudioGroup`.
using MixLayout = std::array<AudioGroupSettings, AUDIO_GROUP_COUNT>;

/// The game's layout: 64 channels in all.
[[nodiscard]] constexpr MixLayout DefaultMixLayout() {
    return {{
        {4, 1},  // Music
        {6, 2},  // Ui
        {6, 3},  // Pickup
        {20, 4}, // Shots
        {16, 3}, // Enemies
        {6, 3},  // Explosions
        {6, 2},  // Hero
    }};
}

} // namespace wb
