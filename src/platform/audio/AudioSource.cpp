/*
 * Lets a scene component play one clip at a time, holding the voice of its latest play and passing
 * later calls to the device with it. The clip pointer and the group index are looked up on demand
 * and kept until the name or the audio generation changes. A stale voice needs no check here,
 * since the device ignores it.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

#include <algorithm>

namespace wb {

void AudioSource::OnCreated() {
    // Brings into range a value that reached the member without passing through SetVolume.
    volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::Start() {
    if (playOnStart)
        Play();
}

void AudioSource::OnDisabled() {
    Stop();
}

AudioDevice* AudioSource::Device() const {
    auto* audio = GetEngine().FindModule<Audio>();
    // Without an audio module the callers do nothing, whereas Play asks for the module outright.
    return audio ? &audio->Device() : nullptr;
}

const AudioClip* AudioSource::LoadedClip(Audio& audio) {
    // The generation matters as much as the path: clips die with their device, so a pointer from
    // an older one would dangle. A null result is kept too.
    if (loadedPath != clip.path || loadedGeneration != audio.Generation()) {
        loadedPath = clip.path;
        loadedGeneration = audio.Generation();
        loaded = clip.Empty() ? nullptr : audio.Clip(clip.path);
    }
    return loaded;
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled())
        return;
    auto& audio = GetEngine().Module<Audio>();
    AudioDevice& device = audio.Device();
    // Stopped first, so a restart can reuse the channel, and the source falls silent even if the
    // new clip fails to load.
    device.Stop(voice);
    voice = {};
    if (const AudioClip* c = LoadedClip(audio))
        voice = device.Play(*c, ResolvedGroup(audio), volume, loop);
}

AudioGroup AudioSource::ResolvedGroup(Audio& audio) {
    if (resolvedName != group || resolvedGeneration != audio.Generation()) {
        resolvedName = group;
        resolvedGeneration = audio.Generation();
        resolved = audio.Device().GroupNamed(group);
        // An empty name is a normal way to ask for the first group, so it gives no warning.
        if (resolved < 0 && !group.empty()) {
            log::Warning("The sound group \"{0}\" of {1} is not in the mix layout; it plays in \"{2}\"",
                         group, Owner().Name(), audio.Device().Layout().front().name);
        }
        // Turns the -1 of an unknown name into group 0; the warning above therefore appears once
        // per name and generation.
        resolved = std::max(resolved, 0);
    }
    return resolved;
}

void AudioSource::Stop() {
    if (AudioDevice* device = Device())
        device->Stop(voice);
    voice = {};
}

void AudioSource::Pause() {
    if (AudioDevice* device = Device())
        device->Pause(voice);
}

void AudioSource::UnPause() {
    if (AudioDevice* device = Device())
        device->Resume(voice);
}

bool AudioSource::IsPlaying() const {
    const AudioDevice* device = Device();
    return device && device->IsPlaying(voice);
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    if (AudioDevice* device = Device())
        device->SetVolume(voice, volume);
}

void RegisterAudioTypes(TypeRegistry& registry) {
    registry.Component<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnStart", &AudioSource::playOnStart)
        .Field("group", &AudioSource::group)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop)
        .Operation("Pause", &AudioSource::Pause)
        .Operation("UnPause", &AudioSource::UnPause);
}

} // namespace wb
