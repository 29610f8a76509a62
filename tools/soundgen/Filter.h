#pragma once

namespace wb::soundgen {

enum class FilterType {
    None,
    LowPass,
    HighPass,
    BandPass, ///< 0 dB at the centre
    Vowel,    ///< two band-passes at the cutoff and 1.7 times it, like the first two formants of a voice
};

/// Second-order section (transposed direct form II) with cookbook coefficients.
class Biquad {
public:
    void Tune(FilterType type, float cutoff, float q);
    float Process(float x);

private:
    float b0 = 1.0f, b1 = 0.0f, b2 = 0.0f, a1 = 0.0f, a2 = 0.0f;
    float z1 = 0.0f, z2 = 0.0f;
};

/// A filter of any FilterType whose cutoff (Hz) may move while it runs.
class Filter {
public:
    Filter(FilterType type, float q);

    void Tune(float cutoff);
    float Process(float x);

private:
    FilterType type;
    float q;
    Biquad first;
    Biquad second;
};

} // namespace wb::soundgen
