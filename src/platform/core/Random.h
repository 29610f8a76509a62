#pragma once
#include <cstdint>
#include <random>

namespace wb {

/// The one random generator of a run; a seed makes a headless battle replay exactly.
class Random {
public:
    explicit Random(std::uint64_t seed = std::random_device{}());

    void Seed(std::uint64_t seed);
    /// Uniform integer in [min, max); returns min when the range is empty.
    int Range(int min, int max);
    /// Uniform float in [a, b] (both ends included).
    float Range(float a, float b);
    /// Uniform float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 engine;
};

} // namespace wb
