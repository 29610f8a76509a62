/*
 * Keeps the engine's one audio device and replaces it as a whole when the backend kind or the mix
 * layout changes. Both changes go through the same rebuild, which carries over the three volumes
 * and raises the generation. Sources compare that generation to know when their clips and group
 * indices are stale.
 */
#include "platform/audio/Audio.h"

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace wb {

Audio::Audio(Engine& engine)
    : engine(engine),
      device(AudioDevice::Null([&engine] { return static_cast<double>(engine.Clock().time); })) {}

void Audio::OpenSystemDevice() {
    onSystem = true;
    Reopen();
    log::Info("Audio on {0}", device->BackendName());
}

void Audio::SetMixLayout(MixLayout value) {
    layout = std::move(value);
    Reopen();
}

void Audio::Reopen() {
    // Read before the reset, because the device itself is the place that holds the volumes.
    const float master = device->MasterVolume();
    const float music = device->MusicVolume();
    const float sfx = device->SfxVolume();
    // The old device closes first: the sound card is opened by one device at a time.
    device.reset();
    const auto clock = [this] { return static_cast<double>(engine.Clock().time); };
    device = onSystem ? AudioDevice::OpenSystem(clock, layout) : AudioDevice::Null(clock, layout);
    device->SetMasterVolume(master);
    device->SetMusicVolume(music);
    device->SetSfxVolume(sfx);
    ++generation;
}

const AudioClip* Audio::Clip(const std::string& assetPath) {
    const auto file = engine.Module<Resources>().Assets().Resolve(assetPath);
    if (!file) {
        log::Warning("The sound path \"{0}\" is not a path inside the assets folder", assetPath);
        return nullptr;
    }
    return device->Load(*file);
}

} // namespace wb
