#pragma once
#include "platform/audio/AudioGroup.h"
#include "platform/audio/IAudioBackend.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace wb {

/// One play of a clip on a channel. It reads as ended once the channel is stopped or given to
/// another play; zero (the default) is no play.
struct Voice {
    int channel = -1;
    std::uint32_t serial = 0;
    [[nodiscard]] bool Empty() const { return serial == 0; }
};

/// The mixer: clips cached by path, channels in groups by kind of sound, and the master, music and
/// sound-effect volumes. A play takes a free channel of its group; when the clip already sounds
/// `maxCopiesPerClip` times it takes over its oldest copy, and when the group is full it takes the
/// group's oldest channel. No group ever takes a channel of another.
class AudioDevice {
public:
    AudioDevice(std::unique_ptr<IAudioBackend> backend, const MixLayout& layout = SingleGroupLayout());
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// A device that plays nothing and keeps time on `clock` (s).
    [[nodiscard]] static std::unique_ptr<AudioDevice> Null(std::function<double()> clock,
                                                           const MixLayout& layout = SingleGroupLayout());
    /// The sound card through SDL2_mixer; without one, SDL's silent `dummy` driver; failing that, the
    /// null backend on `clock`. A missing card is one warning, never an error.
    [[nodiscard]] static std::unique_ptr<AudioDevice>
    OpenSystem(std::function<double()> clock, const MixLayout& layout = SingleGroupLayout());

    /// The clip of the WAV file `file`, loaded once and cached by path. Null when it cannot be read
    /// (one warning per file; later calls return null without a word).
    const AudioClip* Load(const std::filesystem::path& file);

    /// Starts `clip` from the beginning at `volume` (0..1, before the group's volume and the master).
    Voice Play(const AudioClip& clip, AudioGroup group, float volume, bool loop = false);
    void Stop(Voice voice);
    void Pause(Voice voice);
    void Resume(Voice voice);
    void SetVolume(Voice voice, float volume);
    /// Sounding now: started, not paused, not stopped, not taken over, not at its end.
    [[nodiscard]] bool IsPlaying(Voice voice) const;
    [[nodiscard]] bool IsPaused(Voice voice) const;
    void StopAll();

    /// Volumes in [0, 1]; music applies to the groups marked as music, sound effects to the others.
    void SetMasterVolume(float volume);
    void SetMusicVolume(float volume);
    void SetSfxVolume(float volume);
    [[nodiscard]] float MasterVolume() const { return masterVolume; }
    [[nodiscard]] float MusicVolume() const { return musicVolume; }
    [[nodiscard]] float SfxVolume() const { return sfxVolume; }

    /// Channels of `group` sounding now.
    [[nodiscard]] int PlayingCount(AudioGroup group) const;
    /// The group of that name in the layout, or -1.
    [[nodiscard]] AudioGroup GroupNamed(const std::string& name) const;
    [[nodiscard]] const MixLayout& Layout() const { return layout; }
    [[nodiscard]] std::string BackendName() const { return backend->Name(); }

private:
    struct Channel {
        AudioGroup group = 0;
        const AudioClip* clip = nullptr;
        std::uint32_t serial = 0;
        std::uint64_t startOrder = 0;
        float volume = 1.0f;
        bool paused = false;
    };
    struct Range {
        int first = 0;
        int count = 0;
        int maxCopies = 1;
    };

    [[nodiscard]] const Channel* Find(Voice voice) const;
    [[nodiscard]] bool Busy(int channel) const;
    int ChooseChannel(const AudioClip& clip, AudioGroup group) const;
    /// The channels of `group`; those of the first group when it is not in the layout.
    [[nodiscard]] const Range& RangeOf(AudioGroup group) const;
    [[nodiscard]] float GroupVolume(AudioGroup group) const;
    void ApplyVolume(int channel);
    void ApplyAllVolumes();

    std::unique_ptr<IAudioBackend> backend;
    MixLayout layout;
    std::vector<Range> ranges;
    std::vector<Channel> channels;
    // Declared after the backend so clips are freed while it is still open.
    std::unordered_map<std::string, std::unique_ptr<AudioClip>> clips;
    std::uint64_t nextStartOrder = 1;
    float masterVolume = 1.0f;
    float musicVolume = 1.0f;
    float sfxVolume = 1.0f;
};

} // namespace wb
