#pragma once
#include "platform/audio/AudioDevice.h"
#include "platform/scene/Component.h"
#include "platform/serialize/TypeRegistry.h"

#include <string>

namespace wb {

/// Plays one clip of the assets folder on the engine's audio device. Disabling or destroying the
/// component stops it.
class AudioSource : public Component {
public:
    /// Starts the clip from its beginning (ends this source's earlier play).
    void Play();
    void Stop();
    void Pause();
    /// Goes on from where `Pause` left the clip.
    void UnPause();
    /// Sounding now: false once stopped, paused, at its end, or taken over by a newer play of its group.
    [[nodiscard]] bool IsPlaying() const;

    /// Volume in [0, 1] (kept within it); a change reaches the sounding play at once.
    [[nodiscard]] float Volume() const { return volume; }
    void SetVolume(float value);

    /// Asset path of the WAV file ("sounds/music/battle.wav"); takes effect at the next play.
    [[nodiscard]] const std::string& ClipPath() const { return clip.path; }
    void SetClipPath(std::string path) { clip.path = std::move(path); }
    [[nodiscard]] bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    /// Name of the mix layout's group it plays in; none or an unknown one (with a warning) plays in
    /// the first group.
    [[nodiscard]] const std::string& Group() const { return group; }
    void SetGroup(std::string value) { group = std::move(value); }
    [[nodiscard]] bool PlayOnStart() const { return playOnStart; }
    void SetPlayOnStart(bool value) { playOnStart = value; }

protected:
    void OnCreated() override;
    void Start() override;
    void OnDisabled() override;

private:
    friend void RegisterAudioTypes(TypeRegistry& registry);

    const AudioClip* LoadedClip(class Audio& audio);
    [[nodiscard]] AudioDevice* Device() const;
    /// The group named by `group` on the current device; the first one (with a warning) when unknown.
    AudioGroup ResolvedGroup(class Audio& audio);

    AssetPath clip;
    float volume = 1.0f;
    bool loop = false;
    bool playOnStart = false;
    std::string group;

    const AudioClip* loaded = nullptr;
    std::string loadedPath;
    int loadedGeneration = -1;
    AudioGroup resolved = 0;
    std::string resolvedName;
    int resolvedGeneration = -1;
    Voice voice;
};

/// Registers "AudioSource" (fields clip, volume, loop, playOnStart, group; operations Play, Stop,
/// Pause, UnPause).
void RegisterAudioTypes(TypeRegistry& registry = TypeRegistry::Global());

} // namespace wb
