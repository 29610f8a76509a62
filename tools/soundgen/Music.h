#pragma once
#include "soundgen/Signal.h"

#include <array>
#include <string_view>

namespace wb::soundgen {

enum class MusicTrack { Menu, Battle, Results };

inline constexpr std::array<MusicTrack, 3> MUSIC_TRACKS{MusicTrack::Menu, MusicTrack::Battle,
                                                        MusicTrack::Results};

/// "menu", "battle" or "results": the track's file stem.
[[nodiscard]] std::string_view MusicName(MusicTrack track);

/// One pass of the track's loop, normalised; its last sample runs on into its first without a jump.
[[nodiscard]] Signal RenderMusic(MusicTrack track);

} // namespace wb::soundgen
