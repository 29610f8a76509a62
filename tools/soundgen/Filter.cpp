/*
 * Turns a filter type, cutoff and Q into second-order coefficients and runs samples through them
 * one at a time. For a vowel, two sections take the same input in parallel and their outputs are
 * summed. Tuning replaces the coefficients but keeps the delay state, so a cutoff can move in the
 * middle of a sound.
 */
#include "soundgen/Filter.h"

#include "soundgen/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wb::soundgen {

namespace {

constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;
constexpr float SECOND_FORMANT_RATIO = 1.7f;
constexpr float SECOND_FORMANT_GAIN = 0.7f;

} // namespace

void Biquad::Tune(FilterType type, float cutoff, float q) {
    // The clamp keeps w0 between 0 and pi, so alpha stays positive; a sweep beyond 0.45 of the
    // sample rate simply rests at that limit.
    const float w0 = TWO_PI * std::clamp(cutoff, 20.0f, 0.45f * SAMPLE_RATE) / SAMPLE_RATE;
    const float cosW = std::cos(w0);
    const float alpha = std::sin(w0) / (2.0f * std::max(q, 0.1f));
    float n0 = 1.0f;
    float n1 = 0.0f;
    float n2 = 0.0f;
    switch (type) {
    case FilterType::LowPass:
        n0 = n2 = (1.0f - cosW) / 2.0f;
        n1 = 1.0f - cosW;
        break;
    case FilterType::HighPass:
        n0 = n2 = (1.0f + cosW) / 2.0f;
        n1 = -(1.0f + cosW);
        break;
    case FilterType::BandPass:
    case FilterType::Vowel:
        n0 = alpha;
        n2 = -alpha;
        break;
    case FilterType::None:
        return;
    }
    const float a0 = 1.0f + alpha;
    b0 = n0 / a0;
    b1 = n1 / a0;
    b2 = n2 / a0;
    a1 = -2.0f * cosW / a0;
    a2 = (1.0f - alpha) / a0;
}

float Biquad::Process(float x) {
    const float y = b0 * x + z1;
    // z1 has to be updated first because it reads the z2 left by the previous sample.
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
}

Filter::Filter(FilterType type, float q) : type(type), q(q) {}

void Filter::Tune(float cutoff) {
    first.Tune(type, cutoff, q);
    if (type == FilterType::Vowel)
        second.Tune(type, cutoff * SECOND_FORMANT_RATIO, q);
}

float Filter::Process(float x) {
    switch (type) {
    case FilterType::None:
        return x;
    case FilterType::Vowel:
        return first.Process(x) + SECOND_FORMANT_GAIN * second.Process(x);
    default:
        return first.Process(x);
    }
}

} // namespace wb::soundgen
