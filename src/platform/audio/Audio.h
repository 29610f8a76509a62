#pragma once
#include "platform/audio/AudioDevice.h"
#include "platform/scene/Engine.h"

#include <memory>
#include <string>

namespace wb {

/// The engine's sound: one `AudioDevice` and the clips of asset paths. It starts on the null
/// backend timed by the game clock (headless runs and tests stay deterministic); windowed runs
/// call `OpenSystemDevice` before the first scene loads.
class Audio : public EngineModule {
public:
    explicit Audio(Engine& engine);

    /// Moves to the sound card (or SDL's dummy driver, or back to null) and keeps the volumes.
    void OpenSystemDevice();
    /// The game's groups of sounds; the device is made anew on the same backend kind, keeping the
    /// volumes. Call it before the first scene loads.
    void SetMixLayout(MixLayout layout);

    [[nodiscard]] AudioDevice& Device() { return *device; }
    /// Changes whenever the device is replaced (clips of the old one are gone).
    [[nodiscard]] int Generation() const { return generation; }
    [[nodiscard]] const AudioDevice& Device() const { return *device; }

    /// The clip of an asset path ("sounds/PistolShot_0.wav") in the engine's assets folder; null
    /// when the path leaves the folder or the file cannot be read.
    const AudioClip* Clip(const std::string& assetPath);

private:
    void Reopen();

    Engine& engine;
    MixLayout layout = SingleGroupLayout();
    bool onSystem = false;
    std::unique_ptr<AudioDevice> device;
    int generation = 0;
};

} // namespace wb
