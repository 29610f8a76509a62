#pragma once

/// What one wave may ask of a frame. The data checker reports waves past these; the enemy generator
/// spawns at most MAX_SPAWNS_PER_FRAME in one frame and lets the rest wait for the next frames.
struct WaveLimits {
    WaveLimits() = delete;
    /// Seconds between two spawns of one stream; the shipped waves use 0.6 and more.
    static constexpr float MIN_GENERATION_INTERVAL = 0.1f;
    /// Streams of enemies in one wave; the shipped waves have at most 7.
    static constexpr int MAX_STREAMS = 32;
    static constexpr int MAX_SPAWNS_PER_FRAME = 16;
};
