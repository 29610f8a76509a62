#pragma once
#include "platform/audio/AudioGroup.h"

/// A game's kinds of sound, as the tests mix them.
namespace TestGroup {
inline constexpr wb::AudioGroup Music = 0;
inline constexpr wb::AudioGroup Ui = 1;
inline constexpr wb::AudioGroup Pickup = 2;
inline constexpr wb::AudioGroup Shots = 3;
inline constexpr wb::AudioGroup Hero = 4;
} // namespace TestGroup

inline wb::MixLayout TestMixLayout() {
    return {{"Music", 4, 1, true}, {"Ui", 6, 2}, {"Pickup", 6, 3}, {"Shots", 20, 4}, {"Hero", 6, 2}};
}
