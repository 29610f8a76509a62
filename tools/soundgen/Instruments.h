#pragma once
#include "soundgen/Layer.h"

// The instruments of the music tracks; `seconds` is how long a note is held before it rings out.
namespace wb::soundgen::instruments {

[[nodiscard]] Patch Kick();
[[nodiscard]] Patch Snare();
[[nodiscard]] Patch Hat();
[[nodiscard]] Patch Bass(float frequency, float seconds);
/// One chord tone of a soft, slowly rising pad.
[[nodiscard]] Patch Pad(float frequency, float seconds);
[[nodiscard]] Patch Pluck(float frequency);
[[nodiscard]] Patch BellLead(float frequency, float seconds);
[[nodiscard]] Patch SquareLead(float frequency, float seconds);

} // namespace wb::soundgen::instruments
