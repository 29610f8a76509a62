/*
 * Builds the layer lists for drums and pitched notes; nothing is rendered here. Drums have fixed
 * timing, while most pitched instruments fit their envelopes to the note length they are given.
 * The sequencer renders each returned patch and scales it by the track's mix, so the gains here
 * only balance layers within one instrument.
 */
#include "soundgen/Instruments.h"

#include "soundgen/VoiceParts.h"

#include <algorithm>

namespace wb::soundgen::instruments {

using namespace parts;

Patch Kick() {
    return {
        Thud({140.0f, 45.0f, 0.09f}, {0.001f, 0.01f, 0.3f}, 1.0f),
        NoiseBurst(FilterType::LowPass, 2500.0f, {0.0005f, 0.0f, 0.012f}, 0.3f),
    };
}

Patch Snare() {
    return {
        NoiseBurst(FilterType::BandPass, 1800.0f, {0.001f, 0.005f, 0.16f}, 0.8f),
        Thud({220.0f, 170.0f, 0.05f}, {0.001f, 0.0f, 0.08f}, 0.45f),
        NoiseBurst(FilterType::HighPass, 5000.0f, {0.001f, 0.0f, 0.08f}, 0.3f),
    };
}

Patch Hat() {
    return {NoiseBurst(FilterType::HighPass, 7500.0f, {0.0008f, 0.0f, 0.035f}, 0.5f)};
}

// The hold takes 80% of the note so that the decay ends near the next one: at 0.5 s the saw starts
// to fall at 0.404 s and ends at 0.504 s.
Patch Bass(float frequency, float seconds) {
    return {
        {.wave = Wave::Saw,
         .envelope = {0.004f, seconds * 0.8f, 0.1f},
         .pitch = frequency,
         .filter = FilterType::LowPass,
         .cutoff = {1200.0f, 350.0f, 0.12f},
         .resonance = 1.0f,
         .gain = 0.6f},
        Thud(frequency, {0.004f, seconds * 0.8f, 0.12f}, 0.5f),
    };
}

Patch Pad(float frequency, float seconds) {
    // Rise plus hold equals the note length, so the fall starts when the note ends. A note under
    // 0.35 s still gets the full rise, because the hold stops at zero.
    const Envelope swell{0.35f, std::max(seconds - 0.35f, 0.0f), 0.9f};
    Patch patch;
    // The two saws sit about 7 cents above and below the note; at 440 Hz they beat roughly 3.5
    // times a second.
    for (float detune : {1.004f, 1.0f / 1.004f})
        patch.push_back({.wave = Wave::Saw,
                         .envelope = swell,
                         .pitch = frequency * detune,
                         .filter = FilterType::LowPass,
                         .cutoff = 1100.0f,
                         .gain = 0.18f});
    return patch;
}

Patch Pluck(float frequency) {
    return {
        {.wave = Wave::Triangle, .envelope = {0.002f, 0.0f, 0.35f}, .pitch = frequency, .gain = 0.6f},
        {.wave = Wave::Saw,
         .envelope = {0.002f, 0.0f, 0.25f},
         .pitch = frequency,
         .filter = FilterType::LowPass,
         .cutoff = {3000.0f, 500.0f, 0.15f},
         .gain = 0.3f},
    };
}

// With no hold the bell fades from its peak, and even a very short note rings for 0.8 s.
Patch BellLead(float frequency, float seconds) {
    return {{.wave = Wave::Bell,
             .envelope = {0.002f, 0.0f, std::max(seconds, 0.8f)},
             .pitch = frequency,
             .gain = 0.8f}};
}

Patch SquareLead(float frequency, float seconds) {
    const Envelope held{0.01f, seconds * 0.85f, 0.15f};
    return {
        {.wave = Wave::Square,
         .envelope = held,
         .pitch = frequency,
         .vibratoRate = 5.5f,
         .vibratoDepth = 0.12f,
         .filter = FilterType::LowPass,
         .cutoff = 2600.0f,
         .resonance = 0.8f,
         .gain = 0.45f},
        {.wave = Wave::Triangle, .envelope = held, .pitch = frequency * 0.5f, .gain = 0.2f},
    };
}

} // namespace wb::soundgen::instruments
