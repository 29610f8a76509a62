/*
 * Adds a fixed step to a 64-bit state and scrambles it into each sample. The smooth variant draws
 * its curve targets from that stream, and seed derivation reuses the scrambler.
 */
#include "soundgen/Noise.h"

#include "soundgen/Signal.h"

#include <cmath>
#include <numbers>

namespace wb::soundgen {

namespace {

std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

float Noise::Unit() {
    state += 0x9E3779B97F4A7C15ull;
    // The top 24 bits fill a float's mantissa exactly.
    return static_cast<float>(Mix(state) >> 40) / static_cast<float>(1u << 24);
}

// Declared first, noise is already seeded when from and to take their opening draws.
SmoothNoise::SmoothNoise(std::uint64_t seed, float rate)
    : noise(seed), step(rate / SAMPLE_RATE), from(noise.Next()), to(noise.Next()) {}

float SmoothNoise::Next() {
    position += step;
    if (position >= 1.0f) {
        position -= 1.0f;
        from = to;
        to = noise.Next();
    }
    const float blend = 0.5f - 0.5f * std::cos(position * std::numbers::pi_v<float>);
    return from + (to - from) * blend;
}

// Mix(0) is 0, so without the + 1 index 0 would leave the seed unchanged going into the outer mix.
std::uint64_t DeriveSeed(std::uint64_t seed, std::uint64_t index) {
    return Mix(seed ^ Mix(index + 1));
}

} // namespace wb::soundgen
