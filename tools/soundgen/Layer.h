#pragma once
#include "soundgen/Curves.h"
#include "soundgen/Filter.h"
#include "soundgen/Oscillator.h"
#include "soundgen/Signal.h"

#include <cstdint>
#include <vector>

namespace wb::soundgen {

/// One voice of a sound: a waveform shaped by pitch, modulation, filter, saturation and envelope.
/// Fields are in the order designated initialisers must follow.
struct Layer {
    Wave wave = Wave::Sine;
    float delay = 0.0f; ///< seconds after the sound starts
    Envelope envelope{0.002f, 0.0f, 0.1f};
    Glide pitch = 440.0f;      ///< Hz (pops per second for Crackle)
    float vibratoRate = 0.0f;  ///< Hz
    float vibratoDepth = 0.0f; ///< semitones
    float jitter = 0.0f;       ///< random pitch wander, semitones
    float tremoloRate = 0.0f;  ///< Hz; fast rates give rasp, slow ones a swell
    float tremoloDepth = 0.0f; ///< 0..1, the share of the level the tremolo takes away
    float tremoloPhase = 0.0f; ///< radians; 0 starts at full level
    FilterType filter = FilterType::None;
    Glide cutoff = 1000.0f;   ///< Hz
    float resonance = 0.707f; ///< filter Q
    float drive = 0.0f;       ///< tanh saturation before the filter; 0 is clean
    float gain = 1.0f;

    /// Seconds from the sound's start until this layer has died away.
    [[nodiscard]] float End() const { return delay + envelope.Length(); }
};

/// The layers of one sound, mixed at their delays.
using Patch = std::vector<Layer>;

/// Renders one layer from its own start (its delay is not applied).
[[nodiscard]] Signal RenderLayer(const Layer& layer, std::uint64_t seed);

/// Mixes every layer at its delay; each layer's noise comes from its own seed derived from `seed`.
[[nodiscard]] Signal RenderPatch(const Patch& patch, std::uint64_t seed);

/// Seconds until the last layer of the patch has died away.
[[nodiscard]] float PatchLength(const Patch& patch);

} // namespace wb::soundgen
