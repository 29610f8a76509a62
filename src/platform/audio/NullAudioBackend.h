#pragma once
#include "platform/audio/IAudioBackend.h"

#include <functional>
#include <vector>

namespace wb {

/// Plays nothing but keeps time: a channel is busy for its clip's length on the given clock, so
/// "is playing" tells the truth in headless runs and tests (a 0.5 s clip ends after 0.5 s of game time).
class NullAudioBackend final : public IAudioBackend {
public:
    /// `clock` gives the current time (s); headless runs pass the engine's game clock.
    NullAudioBackend(int channelCount, std::function<double()> clock);

    [[nodiscard]] std::string Name() const override { return "null"; }
    [[nodiscard]] int Channels() const override { return static_cast<int>(channels.size()); }
    std::unique_ptr<BackendSound> Load(const AudioClip& clip, std::string& error) override;
    void Play(int channel, const AudioClip& clip, bool loop) override;
    void Stop(int channel) override;
    void Pause(int channel) override;
    void Resume(int channel) override;
    void SetVolume(int, float) override {}
    [[nodiscard]] bool Busy(int channel) const override;

private:
    struct Channel {
        bool active = false;
        bool loop = false;
        bool paused = false;
        float seconds = 0.0f;
        double startedAt = 0.0;
        double pausedAt = 0.0;
    };

    std::vector<Channel> channels;
    std::function<double()> clock;
};

} // namespace wb
