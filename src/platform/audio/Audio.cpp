#include "platform/audio/Audio.h"

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace wb {

Audio::Audio(Engine& engine)
    : engine(engine),
      device(AudioDevice::Null([&engine] { return static_cast<double>(engine.Clock().time); })) {}

void Audio::OpenSystemDevice() {
    auto next = AudioDevice::OpenSystem([this] { return static_cast<double>(engine.Clock().time); });
    next->SetMasterVolume(device->MasterVolume());
    next->SetMusicVolume(device->MusicVolume());
    next->SetSfxVolume(device->SfxVolume());
    device = std::move(next);
    ++generation;
    log::Info("Audio on {0}", device->BackendName());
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
