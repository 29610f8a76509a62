#pragma once

namespace wb::soundgen {

/// Loudness over time: a linear rise, a hold at full level, then an exponential fall to -60 dB.
struct Envelope {
    constexpr Envelope(float attack, float hold, float decay) : attack(attack), hold(hold), decay(decay) {}

    /// Seconds until the envelope has died away.
    [[nodiscard]] constexpr float Length() const { return attack + hold + decay; }
    /// Level in [0, 1] at t seconds after the start.
    [[nodiscard]] float At(float t) const;

    float attack; ///< seconds
    float hold;   ///< seconds
    float decay;  ///< seconds until -60 dB; 0 ends the sound abruptly (for loops that must not fade)
};

/// A value that moves from `from` to `to` over `time` seconds and then stays. Between two positive
/// values it moves exponentially, so a pitch or cutoff sweep sounds even across octaves.
struct Glide {
    /// A constant; implicit so that a fixed pitch reads as a plain number.
    constexpr Glide(float value) : from(value), to(value), time(0.0f) {}
    constexpr Glide(float from, float to, float time) : from(from), to(to), time(time) {}

    [[nodiscard]] float At(float t) const;
    [[nodiscard]] constexpr bool IsConstant() const { return from == to; }
    /// The same curve with both ends multiplied by factor.
    [[nodiscard]] constexpr Glide Scaled(float factor) const { return {from * factor, to * factor, time}; }

    float from;
    float to;
    float time; ///< seconds
};

} // namespace wb::soundgen
