#pragma once
#include "platform/audio/IAudioBackend.h"

namespace wb {

/// Plays through SDL2_mixer on the sound card, or on SDL's silent `dummy` driver.
class SdlMixerBackend final : public IAudioBackend {
public:
    /// Opens the audio device with `channels` mixing channels on SDL's driver `driver` (its own
    /// choice when null). Null with `error` set (SDL's message) when the device cannot be opened.
    [[nodiscard]] static std::unique_ptr<SdlMixerBackend> Open(int channels, const char* driver,
                                                               std::string& error);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    [[nodiscard]] std::string Name() const override;
    [[nodiscard]] int Channels() const override { return channels; }
    std::unique_ptr<BackendSound> Load(const AudioClip& clip, std::string& error) override;
    void Play(int channel, const AudioClip& clip, bool loop) override;
    void Stop(int channel) override;
    void Pause(int channel) override;
    void Resume(int channel) override;
    void SetVolume(int channel, float volume) override;
    [[nodiscard]] bool Busy(int channel) const override;

private:
    explicit SdlMixerBackend(int channels) : channels(channels) {}
    int channels;
};

} // namespace wb
