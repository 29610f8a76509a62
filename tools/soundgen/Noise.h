#pragma once
#include <cstdint>

namespace wb::soundgen {

/// Seeded white noise (splitmix64): the same seed gives the same samples on every run and machine.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state(seed) {}

    /// Uniform in [-1, 1).
    float Next() { return Unit() * 2.0f - 1.0f; }
    /// Uniform in [0, 1).
    float Unit();

private:
    std::uint64_t state;
};

/// A slow random wander in [-1, 1]: fresh random values `rate` times a second joined by cosine curves.
class SmoothNoise {
public:
    SmoothNoise(std::uint64_t seed, float rate);

    float Next();

private:
    Noise noise;
    float step;
    float position = 0.0f;
    float from;
    float to;
};

/// Mixes a base seed with a small index so that related voices get unrelated noise.
[[nodiscard]] std::uint64_t DeriveSeed(std::uint64_t seed, std::uint64_t index);

} // namespace wb::soundgen
