/*
 * Sizes, mixes, measures and shapes sample buffers, changing them in place. Fades take their
 * lengths from the same rounding as other durations, and normalising builds on the peak
 * measurement.
 */
#include "soundgen/Signal.h"

#include <algorithm>
#include <cmath>

namespace wb::soundgen {

int ToSamples(float seconds) {
    return seconds <= 0.0f ? 0 : static_cast<int>(std::lround(seconds * SAMPLE_RATE));
}

void MixInto(Signal& dst, const Signal& src, int offset, float gain) {
    // offset must not be negative, as the cast would turn it into a huge size.
    const auto end = static_cast<std::size_t>(offset) + src.size();
    if (dst.size() < end)
        dst.resize(end, 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i)
        dst[offset + i] += src[i] * gain;
}

float Peak(const Signal& signal) {
    float peak = 0.0f;
    for (float s : signal)
        peak = std::max(peak, std::abs(s));
    return peak;
}

float Rms(const Signal& signal) {
    if (signal.empty())
        return 0.0f;
    double sum = 0.0;
    for (float s : signal)
        sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(signal.size())));
}

void NormalizePeak(Signal& signal, float peakDb) {
    const float peak = Peak(signal);
    if (peak <= 0.0f)
        return;
    // For -1 dB the target is about 0.891, so a peak of 0.5 gets a gain of about 1.78.
    const float gain = std::pow(10.0f, peakDb / 20.0f) / peak;
    for (float& s : signal)
        s *= gain;
}

void FadeEdges(Signal& signal, float inSeconds, float outSeconds) {
    const auto size = static_cast<int>(signal.size());
    // Capping at the clip's size keeps short clips in bounds; the two fades may then overlap and
    // multiply.
    const int fadeIn = std::min(ToSamples(inSeconds), size);
    const int fadeOut = std::min(ToSamples(outSeconds), size);
    for (int i = 0; i < fadeIn; ++i)
        signal[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    // The last sample becomes exactly zero.
    for (int i = 0; i < fadeOut; ++i)
        signal[size - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
}

void WrapTail(Signal& signal, int loopSamples) {
    if (loopSamples <= 0) {
        signal.clear();
        return;
    }
    // With a loop of 100, sample 250 lands on 50, so a tail longer than several passes still folds
    // correctly.
    for (std::size_t i = loopSamples; i < signal.size(); ++i)
        signal[i % loopSamples] += signal[i];
    // A signal shorter than the loop is padded with silence instead.
    signal.resize(loopSamples, 0.0f);
}

} // namespace wb::soundgen
