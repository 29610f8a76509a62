#include "platform/core/Random.h"

#include <cmath>

namespace wb {

Random::Random(std::uint64_t seed) : engine(seed) {}

void Random::Seed(std::uint64_t seed) {
    engine.seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // Plain modulo of 64 random bits: the bias is far below anything a game can see, and the
    // result does not depend on the standard library's distribution code.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(engine() % span));
}

float Random::Range(float a, float b) {
    // 24 bits over [0, 2^24] inclusive so that both ends can be drawn.
    const auto bits = static_cast<float>(engine() % ((1u << 24) + 1));
    const float t = bits / static_cast<float>(1u << 24);
    return a + (b - a) * t;
}

} // namespace wb
