/*
 * Renders patches to samples. Each layer is rendered alone from its own time zero, then mixed into
 * a buffer long enough for the latest layer end. Within a layer, the oscillator feeds saturation,
 * then the filter, and the level curves come last, so a fading note keeps its saturation
 * character.
 */
#include "soundgen/Layer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wb::soundgen {

namespace {

constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;
// How often a moving cutoff is re-tuned; coefficients per sample would cost without being heard.
constexpr int RETUNE_INTERVAL = 8;
constexpr float JITTER_RATE = 9.0f;

float Saturate(float x, float drive) {
    // Dividing by tanh(drive) maps full scale to full scale: at drive 2, 1 stays 1 and 0.5 rises
    // to about 0.79. Zero drive bypasses a division by zero.
    return drive > 0.0f ? std::tanh(drive * x) / std::tanh(drive) : x;
}

} // namespace

Signal RenderLayer(const Layer& layer, std::uint64_t seed) {
    Signal out(static_cast<std::size_t>(ToSamples(layer.envelope.Length())));
    Oscillator oscillator(layer.wave, seed);
    SmoothNoise wander(DeriveSeed(seed, 1), JITTER_RATE);
    Filter filter(layer.filter, layer.resonance);
    // A constant cutoff is never tuned again in the loop, so this call must come first.
    filter.Tune(layer.cutoff.At(0.0f));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / SAMPLE_RATE;
        float semitones = layer.vibratoDepth * std::sin(TWO_PI * layer.vibratoRate * t);
        if (layer.jitter > 0.0f)
            semitones += layer.jitter * wander.Next();
        // Offsets in semitones act as ratios, so 12 doubles the frequency wherever the glide is.
        const float frequency = layer.pitch.At(t) * std::exp2(semitones / 12.0f);
        if (!layer.cutoff.IsConstant() && i % RETUNE_INTERVAL == 0)
            filter.Tune(layer.cutoff.At(t));
        const float x = filter.Process(Saturate(oscillator.Next(frequency), layer.drive));
        const float tremolo =
            1.0f - layer.tremoloDepth * 0.5f *
                       (1.0f - std::cos(TWO_PI * layer.tremoloRate * t + layer.tremoloPhase));
        out[i] = x * layer.envelope.At(t) * tremolo * layer.gain;
    }
    return out;
}

Signal RenderPatch(const Patch& patch, std::uint64_t seed) {
    Signal out(static_cast<std::size_t>(ToSamples(PatchLength(patch))), 0.0f);
    // Seeds depend on the layer's index, so reordering layers changes their noise.
    for (std::size_t i = 0; i < patch.size(); ++i)
        MixInto(out, RenderLayer(patch[i], DeriveSeed(seed, i)), ToSamples(patch[i].delay));
    return out;
}

float PatchLength(const Patch& patch) {
    float length = 0.0f;
    for (const Layer& layer : patch)
        length = std::max(length, layer.End());
    return length;
}

} // namespace wb::soundgen
