#pragma once
#include <vector>

namespace wb::soundgen {

/// Every clip is mono at this rate (Hz): small files, and enough for game effects.
inline constexpr int SAMPLE_RATE = 22050;

/// Peak level every finished clip is normalised to (dBFS): loud, with room for the encoder's rounding.
inline constexpr float CLIP_PEAK_DB = -1.0f;

/// Mono samples in [-1, 1] at SAMPLE_RATE.
using Signal = std::vector<float>;

/// Nearest whole number of samples for a duration (seconds, negative counts as 0).
[[nodiscard]] int ToSamples(float seconds);

/// Adds src × gain into dst starting at sample offset, growing dst when src runs past its end.
void MixInto(Signal& dst, const Signal& src, int offset, float gain = 1.0f);

/// Largest absolute sample.
[[nodiscard]] float Peak(const Signal& signal);

/// Root mean square level.
[[nodiscard]] float Rms(const Signal& signal);

/// Scales the signal so that its peak sits at peakDb dBFS; silence is left alone.
void NormalizePeak(Signal& signal, float peakDb);

/// Linear fades over the first and last seconds, so a clip starts and ends at zero.
void FadeEdges(Signal& signal, float inSeconds, float outSeconds);

/// Folds everything past loopSamples back onto the start and cuts the signal there, so notes that
/// ring over the loop point continue seamlessly into the next pass.
void WrapTail(Signal& signal, int loopSamples);

} // namespace wb::soundgen
