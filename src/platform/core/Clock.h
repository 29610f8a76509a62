#pragma once

namespace wb {

/// Game time of one engine. Paused while the window is away; inside a fixed step the
/// frame time reads as the step.
struct GameClock {
    /// Length of one physics step (s).
    static constexpr float FIXED_STEP = 0.02f;

    /// Game time since start (s), advanced once per frame.
    float time = 0.0f;
    /// Frame time of the current frame (s); FIXED_STEP while fixed steps run.
    float deltaTime = 0.0f;
    /// Game seconds per real second: 0 holds the game still (a pause screen) while frames go on.
    float timeScale = 1.0f;
    /// Real length of the current frame (s), whatever the time scale.
    float unscaledDeltaTime = 0.0f;
    /// Frames completed since start.
    long frameCount = 0;
    /// True while a frame runs (false between frames).
    bool inFrame = false;
    /// True while fixed steps run.
    bool inFixedStep = false;
    /// Game time at the start of the current fixed step (s).
    float fixedTime = 0.0f;
};

} // namespace wb
