#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace wb {

/// A sound in the backend's own form (decoded samples, or nothing at all for the null backend).
class BackendSound {
public:
    virtual ~BackendSound() = default;
};

/// A loaded WAV file. Owned by the `AudioDevice` that loaded it and valid while the device lives.
struct AudioClip {
    std::string path;
    /// Length of one pass (s).
    float seconds = 0.0f;
    std::unique_ptr<BackendSound> sound;
};

/// Plays clips on numbered mixing channels. The `AudioDevice` decides which channel plays what.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    /// "sdl-mixer (pulseaudio)", "sdl-mixer (dummy)", "null".
    [[nodiscard]] virtual std::string Name() const = 0;
    /// Channels the backend was opened with.
    [[nodiscard]] virtual int Channels() const = 0;

    /// The backend's form of the WAV file `clip.path`; null with `error` set when it cannot be read.
    virtual std::unique_ptr<BackendSound> Load(const AudioClip& clip, std::string& error) = 0;

    /// Starts `clip` from its beginning on `channel`, ending whatever the channel played.
    virtual void Play(int channel, const AudioClip& clip, bool loop) = 0;
    virtual void Stop(int channel) = 0;
    virtual void Pause(int channel) = 0;
    virtual void Resume(int channel) = 0;
    /// Volume in [0, 1].
    virtual void SetVolume(int channel, float volume) = 0;
    /// True from Play until the clip's end or a Stop, paused or not.
    [[nodiscard]] virtual bool Busy(int channel) const = 0;
};

} // namespace wb
