#pragma once
#include "platform/audio/IAudioBackend.h"

namespace wb {

/// Plays through the page's Web Audio context: one gain node per mixing channel, each clip decoded
/// once into an audio buffer. Browsers start the context suspended until the player's first touch,
/// click or key; until then sounds keep their time but make no noise.
class WebAudioBackend final : public IAudioBackend {
public:
    /// Null with `error` set when the page has no Web Audio.
    [[nodiscard]] static std::unique_ptr<WebAudioBackend> Open(int channels, std::string& error);
    ~WebAudioBackend() override;
    WebAudioBackend(const WebAudioBackend&) = delete;
    WebAudioBackend& operator=(const WebAudioBackend&) = delete;

    [[nodiscard]] std::string Name() const override { return "web-audio"; }
    [[nodiscard]] int Channels() const override { return channels; }
    std::unique_ptr<BackendSound> Load(const AudioClip& clip, std::string& error) override;
    void Play(int channel, const AudioClip& clip, bool loop) override;
    void Stop(int channel) override;
    void Pause(int channel) override;
    void Resume(int channel) override;
    void SetVolume(int channel, float volume) override;
    [[nodiscard]] bool Busy(int channel) const override;

private:
    explicit WebAudioBackend(int channels) : channels(channels) {}
    int channels;
};

} // namespace wb
