#pragma once
#include "soundgen/Noise.h"

#include <array>
#include <cstdint>

namespace wb::soundgen {

/// Source waveforms. Sine and Triangle start at zero, so a sustained tone may begin without a ramp.
enum class Wave {
    Sine,
    Triangle,
    Saw,     ///< band-limited (PolyBLEP)
    Square,  ///< band-limited (PolyBLEP)
    Noise,   ///< white; ignores the frequency
    Crackle, ///< sparse random pops; the frequency is the mean number of pops per second
    Bell,    ///< a few sine partials, the higher ones dying faster
};

/// One running waveform; call Next once per sample with the current frequency (Hz).
class Oscillator {
public:
    Oscillator(Wave wave, std::uint64_t seed);

    float Next(float frequency);

private:
    float NextBell(double dt);
    float NextCrackle(float frequency);

    Wave wave;
    Noise noise;
    // Double so that a tone whose cycles fit a loop exactly still meets its start after minutes.
    double phase = 0.0;
    std::array<double, 4> partialPhases{};
    double time = 0.0;
    float popLevel = 0.0f;
};

} // namespace wb::soundgen
