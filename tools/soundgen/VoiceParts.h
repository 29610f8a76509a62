#pragma once
#include "soundgen/Layer.h"

// Building blocks shared by the voice families.
namespace wb::soundgen::parts {

/// Filtered noise: cracks, breaths, splats and hiss.
[[nodiscard]] Layer NoiseBurst(FilterType filter, Glide cutoff, Envelope envelope, float gain,
                               float delay = 0.0f);

/// A sine falling in pitch: kicks, thuds, the body of a shot.
[[nodiscard]] Layer Thud(Glide pitch, Envelope envelope, float gain, float delay = 0.0f);

/// A wandering saw through two formants: groans, grunts and roars.
[[nodiscard]] Layer Throat(Glide pitch, Glide formant, Envelope envelope, float drive, float gain);

/// Envelope whose times are all multiplied by scale.
[[nodiscard]] Envelope Stretch(Envelope envelope, float scale);

} // namespace wb::soundgen::parts
