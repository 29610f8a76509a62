/*
 * Presets the Layer fields that one kind of sound shares and leaves the rest at their defaults;
 * callers may adjust the returned layer before adding it to a patch.
 */
#include "soundgen/VoiceParts.h"

namespace wb::soundgen::parts {

Layer NoiseBurst(FilterType filter, Glide cutoff, Envelope envelope, float gain, float delay) {
    return {.wave = Wave::Noise,
            .delay = delay,
            .envelope = envelope,
            .filter = filter,
            .cutoff = cutoff,
            .resonance = 0.9f,
            .gain = gain};
}

// The fall in pitch comes entirely from the glide passed in.
Layer Thud(Glide pitch, Envelope envelope, float gain, float delay) {
    return {.wave = Wave::Sine, .delay = delay, .envelope = envelope, .pitch = pitch, .gain = gain};
}

Layer Throat(Glide pitch, Glide formant, Envelope envelope, float drive, float gain) {
    return {.wave = Wave::Saw,
            .envelope = envelope,
            .pitch = pitch,
            .vibratoRate = 5.0f,
            .vibratoDepth = 0.3f,
            .jitter = 0.6f,
            .filter = FilterType::Vowel,
            .cutoff = formant,
            .resonance = 5.0f,
            .drive = drive,
            .gain = gain};
}

// Glide times are not touched, so a voice whose pitch contour should follow its length scales that
// separately, as Ricochet does.
Envelope Stretch(Envelope envelope, float scale) {
    return {envelope.attack * scale, envelope.hold * scale, envelope.decay * scale};
}

} // namespace wb::soundgen::parts
