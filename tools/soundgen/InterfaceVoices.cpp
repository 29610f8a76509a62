/*
 * Describes the interface sounds as patches: short one-shots, and a pad built to repeat without a
 * seam. A variation scales pitches, noise cutoffs and, in some sounds, timing, so one recipe gives
 * many related versions. One-shots place their notes by delay, while the pad's layers all start
 * together and last exactly one loop, with their movement coming from tremolo alone.
 */
#include "soundgen/VoiceParts.h"
#include "soundgen/Voices.h"

#include <array>
#include <cmath>
#include <numbers>

namespace wb::soundgen {

using namespace parts;

namespace {

constexpr float C4 = 261.63f;
constexpr float E4 = 329.63f;
constexpr float F4 = 349.23f;
constexpr float G4 = 392.00f;
constexpr float A4 = 440.00f;
constexpr float C6 = 1046.50f;

constexpr float PAD_LOOP_SECONDS = 8.0f;

// Intervals of the second chime note over the first: a fifth, a fourth, a major sixth.
constexpr std::array<float, 3> CHIME_INTERVALS{1.5f, 1.335f, 1.682f};

// The 2 ms rise softens the onset, and with no hold the note ends at delay + 0.002 + decay
// seconds.
Layer BellNote(float pitch, float delay, float decay, float gain) {
    return {
        .wave = Wave::Bell, .delay = delay, .envelope = {0.002f, 0.0f, decay}, .pitch = pitch, .gain = gain};
}

/// The nearest frequency that makes a whole number of cycles in the loop, so the tone meets its start.
float SnapToLoop(float frequency) {
    // Over 8 s the allowed pitches lie 0.125 Hz apart: 261.63 Hz gives 2093.04 cycles, rounds to
    // 2093 and becomes 261.625 Hz. The error is at most 0.0625 Hz.
    return std::round(frequency * PAD_LOOP_SECONDS) / PAD_LOOP_SECONDS;
}

/// Two slightly detuned voices of one chord tone that swell once per loop, starting at swellPhase.
void AddPadTone(Patch& patch, float frequency, float swellPhase, float swellDepth, float gain) {
    // Zero attack and decay keep the level at 1 for the whole loop; any fade here would be heard
    // as a dip at each repeat.
    const Envelope whole{0.0f, PAD_LOOP_SECONDS, 0.0f};
    // One tremolo cycle per loop brings the level back to its starting value at the seam.
    const float swellRate = 1.0f / PAD_LOOP_SECONDS;
    patch.push_back({.wave = Wave::Triangle,
                     .envelope = whole,
                     .pitch = SnapToLoop(frequency),
                     .tremoloRate = swellRate,
                     .tremoloDepth = swellDepth,
                     .tremoloPhase = swellPhase,
                     .gain = gain});
    // The offset of 0.25 Hz is two steps of the snapping grid, so the voices beat exactly twice
    // per loop and the beating also closes at the seam.
    patch.push_back({.wave = Wave::Sine,
                     .envelope = whole,
                     .pitch = SnapToLoop(frequency + 0.25f),
                     .tremoloRate = swellRate,
                     .tremoloDepth = swellDepth,
                     .tremoloPhase = swellPhase,
                     .gain = gain * 0.7f});
}

} // namespace

// Both ends of the glide are scaled by the same factor, so the drop keeps its 4:3 ratio at any
// pitch. The length of the variation is not used.
Patch UiClick(const Variation& v) {
    return {
        Thud({2000.0f * v.pitch, 1500.0f * v.pitch, 0.01f}, {0.0005f, 0.0f, 0.03f}, 0.7f),
        Thud(1000.0f * v.pitch, {0.001f, 0.0f, 0.05f}, 0.25f),
        NoiseBurst(FilterType::HighPass, 4000.0f * v.tone, {0.0003f, 0.0f, 0.006f}, 0.4f),
    };
}

Patch PickupChime(const Variation& v) {
    const float first = C6 * v.pitch;
    // The modulo wraps the shape into the table: shape 4 picks entry 1, so a first note of 1046.5
    // Hz is followed by one near 1397 Hz.
    const float second = first * CHIME_INTERVALS[static_cast<std::size_t>(v.shape) % CHIME_INTERVALS.size()];
    const float gap = 0.085f * v.length;
    return {
        BellNote(first, 0.0f, 0.45f * v.length, 0.8f),
        BellNote(second, gap, 0.6f * v.length, 1.0f),
        NoiseBurst(FilterType::HighPass, 6000.0f * v.tone, {0.001f, 0.0f, 0.05f}, 0.1f),
    };
}

Patch Reload(const Variation& v) {
    // The resonances are set afterwards because the NoiseBurst calls here pass no Q. A higher Q
    // gives a narrower, more pitched click: at 4, a 2500 Hz centre passes a band of about 625 Hz.
    Layer out = NoiseBurst(FilterType::BandPass, 2500.0f * v.tone, {0.0005f, 0.0f, 0.03f}, 0.7f);
    out.resonance = 4.0f;
    Layer slide = NoiseBurst(FilterType::BandPass, {1200.0f * v.tone, 3000.0f * v.tone, 0.15f},
                             {0.02f, 0.08f, 0.06f}, 0.3f, 0.12f);
    slide.resonance = 2.0f;
    Layer in = NoiseBurst(FilterType::BandPass, 1800.0f * v.tone, {0.0005f, 0.0f, 0.04f}, 0.9f, 0.35f);
    in.resonance = 3.0f;
    return {
        out,
        Thud(1800.0f * v.pitch, {0.0005f, 0.0f, 0.02f}, 0.3f),
        slide,
        in,
        Thud({900.0f * v.pitch, 500.0f * v.pitch, 0.05f}, {0.001f, 0.0f, 0.05f}, 0.5f, 0.35f),
        // The "ready" ting.
        BellNote(2200.0f * v.pitch, 0.45f, 0.25f, 0.25f),
    };
}

Patch UpgradeArpeggio(const Variation& v) {
    constexpr std::array<float, 4> NOTES{523.25f, 659.25f, 783.99f, 1046.5f};
    Patch patch;
    // Notes start 0.08 s apart at length 1, the last at 0.24 s. Only the spacing follows the
    // length; each bell keeps its 0.6 s decay, so neighbouring notes overlap.
    for (std::size_t i = 0; i < NOTES.size(); ++i)
        patch.push_back(BellNote(NOTES[i] * v.pitch, static_cast<float>(i) * 0.08f * v.length, 0.6f, 0.7f));
    for (float tone : {C4, G4})
        patch.push_back({.wave = Wave::Triangle,
                         .envelope = Stretch({0.15f, 0.2f, 0.6f}, v.length),
                         .pitch = tone * v.pitch,
                         .gain = 0.25f});
    patch.push_back(NoiseBurst(FilterType::HighPass, 6000.0f * v.tone, {0.2f, 0.1f, 0.4f}, 0.06f));
    return patch;
}

Patch LevelUpPad(const Variation& v) {
    // C major swells into F over C and back once per loop, over a low C drone, with two faint bells of air.
    Patch patch;
    // Phase 0 puts this chord at full level at the seam and at 0.2 after 4 s, since the depth is
    // 0.8.
    for (float tone : {C4, E4, G4})
        AddPadTone(patch, tone * v.pitch, 0.0f, 0.8f, 0.3f);
    // Phase pi reverses the swell: 0.2 at the seam, full at 4 s.
    for (float tone : {C4, F4, A4})
        AddPadTone(patch, tone * v.pitch, std::numbers::pi_v<float>, 0.8f, 0.3f);
    // Depth 0 switches the tremolo off, so the drone stays level under both chords.
    AddPadTone(patch, C4 * 0.5f * v.pitch, 0.0f, 0.0f, 0.35f);
    // Four swells per loop last 2 s each, and opposite phases let one tone peak while the other is
    // silent. The 1000 Hz test uses the unscaled tone, so the variation's pitch cannot change
    // which is which.
    for (float sparkle : {G4 * 2.0f, E4 * 4.0f})
        patch.push_back({.wave = Wave::Sine,
                         .envelope = {0.0f, PAD_LOOP_SECONDS, 0.0f},
                         .pitch = SnapToLoop(sparkle * v.pitch),
                         .tremoloRate = 4.0f / PAD_LOOP_SECONDS,
                         .tremoloDepth = 1.0f,
                         .tremoloPhase = sparkle > 1000.0f ? std::numbers::pi_v<float> : 0.0f,
                         .gain = 0.06f});
    return patch;
}

} // namespace wb::soundgen
