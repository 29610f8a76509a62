/*
 * Computes each sample from the current phase, kept in [0, 1), and only then advances phase and
 * time. Frequency sets the size of the step alone, so a pitch glide bends the wave without a jump.
 */
#include "soundgen/Oscillator.h"

#include "soundgen/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wb::soundgen {

namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;

// Partial ratios and weights of a small, slightly stretched bell; decay rates per second.
constexpr std::array<double, 4> BELL_RATIOS{1.0, 2.0, 3.01, 4.23};
constexpr std::array<double, 4> BELL_WEIGHTS{1.0, 0.45, 0.22, 0.12};
constexpr std::array<double, 4> BELL_DECAYS{0.0, 3.0, 6.0, 10.0};

// Smooths the jump of a naive saw or square over the sample where it wraps.
double PolyBlep(double t, double dt) {
    // At t = 0 this is -1, which lifts a saw's -1 to 0, the middle of its jump; at t = dt it has
    // faded to 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Wrap(double phase) {
    return phase - std::floor(phase);
}

} // namespace

Oscillator::Oscillator(Wave wave, std::uint64_t seed) : wave(wave), noise(seed) {}

float Oscillator::Next(float frequency) {
    // Half a cycle per sample is the highest pitch the rate can carry; a negative frequency holds
    // the phase still.
    const double dt = std::clamp(static_cast<double>(frequency) / SAMPLE_RATE, 0.0, 0.5);
    double value = 0.0;
    switch (wave) {
    case Wave::Sine:
        value = std::sin(TWO_PI * phase);
        break;
    case Wave::Triangle:
        // The quarter-cycle shift makes phase 0 give 0 and phase 0.25 the peak of 1.
        value = 1.0 - 4.0 * std::abs(Wrap(phase + 0.25) - 0.5);
        break;
    case Wave::Saw:
        value = 2.0 * phase - 1.0 - PolyBlep(phase, dt);
        break;
    case Wave::Square:
        // The second correction is shifted half a cycle to sit on the falling edge.
        value = (phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, dt) - PolyBlep(Wrap(phase + 0.5), dt);
        break;
    case Wave::Noise:
        value = noise.Next();
        break;
    case Wave::Crackle:
        value = NextCrackle(frequency);
        break;
    case Wave::Bell:
        value = NextBell(dt);
        break;
    }
    phase = Wrap(phase + dt);
    time += 1.0 / SAMPLE_RATE;
    return static_cast<float>(value);
}

float Oscillator::NextBell(double dt) {
    double sum = 0.0;
    for (std::size_t k = 0; k < BELL_RATIOS.size(); ++k) {
        const double partialDt = dt * BELL_RATIOS[k];
        // A partial too high for the rate is muted, yet its phase keeps running so it stays in
        // step.
        if (partialDt < 0.5)
            sum += BELL_WEIGHTS[k] * std::exp(-BELL_DECAYS[k] * time) * std::sin(TWO_PI * partialPhases[k]);
        partialPhases[k] = Wrap(partialPhases[k] + partialDt);
    }
    return static_cast<float>(sum / 1.6);
}

float Oscillator::NextCrackle(float frequency) {
    // At 28 Hz the chance is 28 / 22050 per sample, hence 28 pops a second on average.
    if (noise.Unit() < frequency / SAMPLE_RATE)
        popLevel = 0.4f + 0.6f * noise.Unit();
    const float value = popLevel * noise.Next();
    popLevel *= 0.8f;
    return value;
}

} // namespace wb::soundgen
