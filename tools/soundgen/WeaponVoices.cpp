#include "soundgen/VoiceParts.h"
#include "soundgen/Voices.h"

#include <array>

namespace wb::soundgen {

using namespace parts;

namespace {

/// The four firearms share one anatomy: a noise crack, a pitched click, a falling body and a room tail.
struct ShotSpec {
    float crackCutoff; ///< Hz, centre of the crack's band
    float crackDecay;  ///< seconds
    float clickPitch;  ///< Hz at the start of the click's fall
    float bodyPitch;   ///< Hz at the start of the body's fall
    float bodyDecay;   ///< seconds
    float bodyDrive;
    float tailCutoff; ///< Hz at the start of the tail's darkening
    float tailDecay;  ///< seconds
};

constexpr ShotSpec PISTOL{2600.0f, 0.09f, 1800.0f, 170.0f, 0.12f, 1.0f, 2000.0f, 0.25f};
constexpr ShotSpec SHOTGUN{1500.0f, 0.22f, 1100.0f, 110.0f, 0.30f, 2.5f, 3200.0f, 0.60f};
constexpr ShotSpec UZI{3600.0f, 0.035f, 2600.0f, 230.0f, 0.05f, 0.5f, 2600.0f, 0.10f};
constexpr ShotSpec AUTOMAT{2200.0f, 0.06f, 2000.0f, 150.0f, 0.08f, 1.2f, 1800.0f, 0.16f};

// A burst is six shots 0.1 s apart, as the guns fire them; each shot leans a little in pitch and level.
constexpr int BURST_SHOTS = 6;
constexpr float BURST_SPACING = 0.1f;
constexpr std::array<float, BURST_SHOTS> BURST_PITCH{1.0f, 0.96f, 1.04f, 0.98f, 1.03f, 0.95f};
constexpr std::array<float, BURST_SHOTS> BURST_LEVEL{1.0f, 0.8f, 0.92f, 0.78f, 0.88f, 0.84f};

void AddShot(Patch& patch, const ShotSpec& spec, const Variation& v, float delay, float level) {
    const float click = spec.clickPitch * v.pitch;
    const float body = spec.bodyPitch * v.pitch;
    const float tail = spec.tailCutoff * v.tone;
    patch.push_back(NoiseBurst(FilterType::BandPass, spec.crackCutoff * v.tone,
                               Stretch({0.0005f, 0.003f, spec.crackDecay}, v.length), 1.0f * level, delay));
    patch.push_back(
        Thud({click, click * 0.2f, 0.02f}, Stretch({0.0003f, 0.0f, 0.03f}, v.length), 0.5f * level, delay));
    Layer bodyLayer = Thud({body, body * 0.4f, spec.bodyDecay * 0.6f},
                           Stretch({0.001f, 0.008f, spec.bodyDecay}, v.length), 0.9f * level, delay);
    bodyLayer.drive = spec.bodyDrive;
    patch.push_back(bodyLayer);
    patch.push_back(NoiseBurst(FilterType::LowPass, {tail, tail * 0.25f, spec.tailDecay},
                               Stretch({0.002f, 0.0f, spec.tailDecay}, v.length), 0.35f * level, delay));
}

Patch Burst(const ShotSpec& spec, const Variation& v) {
    Patch patch;
    for (int i = 0; i < BURST_SHOTS; ++i) {
        // The shape rotates the lean of the shots, so sibling bursts fall into different rhythms of accent.
        const auto lean = static_cast<std::size_t>((i + v.shape) % BURST_SHOTS);
        Variation shot = v;
        shot.pitch *= BURST_PITCH[lean];
        AddShot(patch, spec, shot, static_cast<float>(i) * BURST_SPACING, BURST_LEVEL[lean]);
    }
    return patch;
}

/// Two metallic clicks of a slide or pump being worked, starting at delay.
void AddAction(Patch& patch, float delay, float tone) {
    for (int i = 0; i < 2; ++i) {
        const float at = delay + static_cast<float>(i) * 0.11f;
        Layer click = NoiseBurst(FilterType::BandPass, (i == 0 ? 2600.0f : 1900.0f) * tone,
                                 {0.0005f, 0.0f, 0.035f}, 0.45f, at);
        click.resonance = 4.0f;
        patch.push_back(click);
    }
}

} // namespace

Patch Pistol(const Variation& v) {
    Patch patch;
    AddShot(patch, PISTOL, v, 0.0f, 1.0f);
    return patch;
}

Patch Shotgun(const Variation& v) {
    Patch patch;
    AddShot(patch, SHOTGUN, v, 0.0f, 1.0f);
    if (v.shape > 0)
        AddAction(patch, 0.30f + 0.08f * static_cast<float>(v.shape), v.tone);
    return patch;
}

Patch UziBurst(const Variation& v) {
    return Burst(UZI, v);
}

Patch AutomatBurst(const Variation& v) {
    return Burst(AUTOMAT, v);
}

Patch Ricochet(const Variation& v) {
    // A bullet's whine falls as it flies off; the shape picks a steeper or a flatter fall.
    const float from = (v.shape == 1 ? 2600.0f : 3400.0f) * v.pitch;
    const float to = from * (v.shape == 2 ? 0.6f : 0.38f);
    const Envelope whine = Stretch({0.004f, 0.03f, 0.45f}, v.length);
    Layer ping = NoiseBurst(FilterType::BandPass, 4200.0f * v.tone, {0.0005f, 0.0f, 0.04f}, 0.7f);
    ping.resonance = 4.0f;
    return {
        ping,
        {.wave = Wave::Sine,
         .delay = 0.01f,
         .envelope = whine,
         .pitch = {from, to, 0.45f * v.length},
         .vibratoRate = 16.0f,
         .vibratoDepth = 0.5f,
         .gain = 0.55f},
        // An off-harmonic partial makes the whine sound like metal rather than a whistle.
        {.wave = Wave::Sine,
         .delay = 0.01f,
         .envelope = whine,
         .pitch = {from * 2.32f, to * 2.32f, 0.45f * v.length},
         .vibratoRate = 16.0f,
         .vibratoDepth = 0.5f,
         .gain = 0.12f},
    };
}

Patch FuseHiss(const Variation& v) {
    // Longer than the four seconds a bomb burns; the blast stops it. Sparks over a thin, sputtering hiss.
    const float burn = 4.3f * v.length;
    Layer hiss = NoiseBurst(FilterType::BandPass, 6000.0f * v.tone, {0.05f, burn, 0.25f}, 0.3f);
    hiss.resonance = 2.0f;
    hiss.tremoloRate = 7.0f;
    hiss.tremoloDepth = 0.6f;
    Layer sizzle = NoiseBurst(FilterType::LowPass, 900.0f * v.tone, {0.05f, burn, 0.25f}, 0.15f);
    sizzle.tremoloRate = 11.3f;
    sizzle.tremoloDepth = 0.5f;
    return {
        hiss,
        sizzle,
        {.wave = Wave::Crackle,
         .envelope = {0.02f, burn, 0.25f},
         .pitch = 28.0f,
         .filter = FilterType::HighPass,
         .cutoff = 2000.0f * v.tone,
         .gain = 0.8f},
    };
}

Patch Explosion(const Variation& v) {
    const float bright = 4000.0f * v.tone;
    Layer thump =
        Thud({90.0f * v.pitch, 30.0f * v.pitch, 0.4f}, Stretch({0.002f, 0.05f, 0.6f}, v.length), 1.0f);
    thump.drive = 1.5f;
    Layer blast = NoiseBurst(FilterType::LowPass, {bright, 250.0f, 0.8f * v.length},
                             Stretch({0.001f, 0.03f, 1.6f}, v.length), 1.0f);
    blast.drive = 1.2f;
    Layer rumble =
        NoiseBurst(FilterType::LowPass, 150.0f * v.pitch, Stretch({0.05f, 0.3f, 2.2f}, v.length), 4.0f);
    rumble.tremoloRate = 7.0f;
    rumble.tremoloDepth = 0.5f;
    return {
        thump,
        blast,
        rumble,
        {.wave = Wave::Crackle,
         .delay = 0.1f,
         .envelope = Stretch({0.05f, 0.2f, 0.8f}, v.length),
         .pitch = 40.0f,
         .filter = FilterType::BandPass,
         .cutoff = 2500.0f * v.tone,
         .gain = 0.35f},
    };
}

Patch RocketLaunch(const Variation& v) {
    Layer whoosh = NoiseBurst(FilterType::BandPass, {500.0f * v.tone, 3500.0f * v.tone, 1.0f * v.length},
                              Stretch({0.05f, 0.5f, 0.6f}, v.length), 0.9f);
    whoosh.resonance = 1.5f;
    return {
        NoiseBurst(FilterType::LowPass, 1500.0f * v.tone, {0.001f, 0.02f, 0.15f}, 0.8f),
        whoosh,
        {.wave = Wave::Saw,
         .envelope = Stretch({0.03f, 0.4f, 0.6f}, v.length),
         .pitch = {90.0f * v.pitch, 160.0f * v.pitch, 1.0f},
         .jitter = 0.4f,
         .filter = FilterType::LowPass,
         .cutoff = 600.0f,
         .gain = 0.3f},
        {.wave = Wave::Crackle,
         .envelope = Stretch({0.02f, 0.6f, 0.5f}, v.length),
         .pitch = 60.0f,
         .filter = FilterType::HighPass,
         .cutoff = 3000.0f,
         .gain = 0.3f},
    };
}

Patch Swish(const Variation& v) {
    // A spinning blade: the level flutters at the spin rate; the shape says whether it comes or goes.
    const float near = 2200.0f * v.tone;
    const float far = 900.0f * v.tone;
    const Glide cutoff = v.shape == 1 ? Glide{near, far, 0.5f} : Glide{far, near, 0.5f};
    const float spin = 9.0f * v.pitch;
    Layer air = NoiseBurst(FilterType::BandPass, cutoff, Stretch({0.05f, 0.12f, 0.35f}, v.length), 1.0f);
    air.resonance = 2.0f;
    air.tremoloRate = spin;
    air.tremoloDepth = 0.85f;
    return {
        air,
        {.wave = Wave::Sine,
         .envelope = Stretch({0.05f, 0.12f, 0.35f}, v.length),
         .pitch = {600.0f * v.pitch, 450.0f * v.pitch, 0.5f},
         .tremoloRate = spin,
         .tremoloDepth = 0.85f,
         .gain = 0.15f},
    };
}

} // namespace wb::soundgen
