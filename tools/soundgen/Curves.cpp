#include "soundgen/Curves.h"

#include <algorithm>
#include <cmath>

namespace wb::soundgen {

namespace {

// exp(-6.9) is about 0.001, i.e. -60 dB at the end of the decay.
constexpr float DECAY_RATE = 6.9f;

} // namespace

float Envelope::At(float t) const {
    if (t < 0.0f || t >= Length())
        return 0.0f;
    if (t < attack)
        return t / attack;
    if (t < attack + hold)
        return 1.0f;
    return std::exp(-DECAY_RATE * (t - attack - hold) / decay);
}

float Glide::At(float t) const {
    if (IsConstant() || time <= 0.0f)
        return t <= 0.0f ? from : to;
    const float u = std::clamp(t / time, 0.0f, 1.0f);
    if (from > 0.0f && to > 0.0f)
        return from * std::pow(to / from, u);
    return from + (to - from) * u;
}

} // namespace wb::soundgen
