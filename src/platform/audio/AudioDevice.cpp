/*
 * Shares a fixed set of backend channels between sounds and remembers which play holds which
 * channel. Playing picks a channel in the group's range, stamps it with a new serial and returns
 * both as a voice. Later calls act on a voice only while the serials still match, so a voice whose
 * channel was stopped or taken over is ignored. The backend alone knows when a clip has ended;
 * volumes are multiplied here and sent down as one number per channel.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/WavFormat.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cassert>

namespace wb {

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Unique across devices, so a voice kept from a device that was replaced never names a play of the new one.
std::atomic<std::uint32_t> nextSerial{1};

} // namespace

int TotalChannels(const MixLayout& layout) {
    int total = 0;
    for (const AudioGroupSettings& g : layout.empty() ? SingleGroupLayout() : layout)
        total += g.channels;
    return total;
}

MixLayout SingleGroupLayout() {
    return {{"Default", 8, 2, false}};
}

AudioDevice::AudioDevice(std::unique_ptr<IAudioBackend> backendIn, const MixLayout& layoutIn)
    : backend(std::move(backendIn)), layout(layoutIn.empty() ? SingleGroupLayout() : layoutIn) {
    assert(TotalChannels(layout) <= backend->Channels() && "the backend has fewer channels than the layout");
    // Groups get back-to-back ranges in layout order: groups of 8 and 4 channels take channels 0
    // to 7 and 8 to 11.
    int first = 0;
    for (std::size_t g = 0; g < layout.size(); ++g) {
        const int count = std::max(layout[g].channels, 1);
        ranges.push_back({first, count, std::max(layout[g].maxCopiesPerClip, 1)});
        for (int i = 0; i < count; ++i)
            channels.push_back(Channel{static_cast<AudioGroup>(g)});
        first += count;
    }
}

AudioDevice::~AudioDevice() {
    // Silences the backend while the clips still exist; the members, clips before backend, are
    // destroyed after this body.
    StopAll();
}

std::unique_ptr<AudioDevice> AudioDevice::Null(std::function<double()> clock, const MixLayout& layout) {
    return std::make_unique<AudioDevice>(
        std::make_unique<NullAudioBackend>(TotalChannels(layout), std::move(clock)), layout);
}

const AudioClip* AudioDevice::Load(const std::filesystem::path& file) {
    // Normalised so that "a/./b.wav" and "a/b.wav" share one entry, and so one clip address, which
    // the copy count in ChooseChannel relies on.
    const std::string key = file.lexically_normal().string();
    if (auto it = clips.find(key); it != clips.end())
        return it->second.get();
    auto clip = std::make_unique<AudioClip>();
    clip->path = key;
    const WavReadResult header = ReadWavFormat(file);
    std::string error = header.error;
    // The header gives the length on which the null backend times a play, so a file with an
    // unreadable header never reaches the backend.
    if (header.Ok()) {
        clip->seconds = header.format.Seconds();
        clip->sound = backend->Load(*clip, error);
    }
    if (!clip->sound) {
        log::Warning("Cannot load the sound {0}: {1}", key, error);
        clip.reset();
    }
    // A failure is stored as a null entry, so the next call finds it above and neither reads the
    // file nor warns again.
    return (clips[key] = std::move(clip)).get();
}

Voice AudioDevice::Play(const AudioClip& clip, AudioGroup group, float volume, bool loop) {
    const int index = ChooseChannel(clip, group);
    Channel& c = channels[static_cast<std::size_t>(index)];
    c.clip = &clip;
    // The new serial also ends the voice of whichever play held this channel before.
    c.serial = nextSerial++;
    c.startOrder = nextStartOrder++;
    c.volume = Clamp01(volume);
    c.paused = false;
    // Sent before the start, so the clip doesn't begin at the level left by the channel's previous
    // play.
    ApplyVolume(index);
    backend->Play(index, clip, loop);
    return Voice{index, c.serial};
}

const AudioDevice::Range& AudioDevice::RangeOf(AudioGroup group) const {
    assert(group >= 0 && static_cast<std::size_t>(group) < ranges.size() && "audio group outside the layout");
    // Repeats the assert's test because builds without asserts still need a valid range to return.
    return group >= 0 && static_cast<std::size_t>(group) < ranges.size()
               ? ranges[static_cast<std::size_t>(group)]
               : ranges.front();
}

AudioGroup AudioDevice::GroupNamed(const std::string& name) const {
    for (std::size_t g = 0; g < layout.size(); ++g)
        if (layout[g].name == name)
            return static_cast<AudioGroup>(g);
    return -1;
}

// Scans the group once, noting the first free channel, the oldest busy one and the oldest copy of
// this clip. With maxCopies 2 and copies started as orders 5 and 9, a third play takes the channel
// of order 5.
int AudioDevice::ChooseChannel(const AudioClip& clip, AudioGroup group) const {
    const Range& r = RangeOf(group);
    const auto olderThan = [this](int a, int b) {
        // A negative b means no candidate yet, so the first channel tested wins.
        return b < 0 || channels[static_cast<std::size_t>(a)].startOrder <
                            channels[static_cast<std::size_t>(b)].startOrder;
    };
    int free = -1;
    int oldest = -1;
    int oldestCopy = -1;
    int copies = 0;
    for (int i = r.first; i < r.first + r.count; ++i) {
        if (!Busy(i)) {
            if (free < 0)
                free = i;
            continue;
        }
        if (olderThan(i, oldest))
            oldest = i;
        if (channels[static_cast<std::size_t>(i)].clip == &clip) {
            ++copies;
            if (olderThan(i, oldestCopy))
                oldestCopy = i;
        }
    }
    // Tested before the free channel: a clip at its limit replaces its own copy even when other
    // channels are idle.
    if (copies >= r.maxCopies)
        return oldestCopy;
    // A range has at least one channel, so when none is free there is an oldest one to take.
    return free >= 0 ? free : oldest;
}

bool AudioDevice::Busy(int channel) const {
    // Serial 0 marks a channel never played or stopped. A paused play still counts as busy, so its
    // channel isn't handed out as free.
    return channels[static_cast<std::size_t>(channel)].serial != 0 && backend->Busy(channel);
}

const AudioDevice::Channel* AudioDevice::Find(Voice voice) const {
    if (voice.Empty() || voice.channel < 0 || voice.channel >= static_cast<int>(channels.size()))
        return nullptr;
    const Channel& c = channels[static_cast<std::size_t>(voice.channel)];
    // A different serial means that the channel was stopped or has since been given to another
    // play.
    return c.serial == voice.serial ? &c : nullptr;
}

void AudioDevice::Stop(Voice voice) {
    if (!Find(voice))
        return;
    channels[static_cast<std::size_t>(voice.channel)].serial = 0;
    backend->Stop(voice.channel);
}

void AudioDevice::Pause(Voice voice) {
    const Channel* c = Find(voice);
    // A play that has reached its end keeps its serial, so the backend is asked as well before it
    // is marked paused.
    if (!c || c->paused || !backend->Busy(voice.channel))
        return;
    channels[static_cast<std::size_t>(voice.channel)].paused = true;
    backend->Pause(voice.channel);
}

void AudioDevice::Resume(Voice voice) {
    const Channel* c = Find(voice);
    if (!c || !c->paused)
        return;
    channels[static_cast<std::size_t>(voice.channel)].paused = false;
    backend->Resume(voice.channel);
}

void AudioDevice::SetVolume(Voice voice, float volume) {
    if (!Find(voice))
        return;
    // The play's own volume is stored unscaled, so later master or group changes can be applied to
    // it afresh.
    channels[static_cast<std::size_t>(voice.channel)].volume = Clamp01(volume);
    ApplyVolume(voice.channel);
}

bool AudioDevice::IsPlaying(Voice voice) const {
    const Channel* c = Find(voice);
    return c && !c->paused && backend->Busy(voice.channel);
}

bool AudioDevice::IsPaused(Voice voice) const {
    const Channel* c = Find(voice);
    return c && c->paused && backend->Busy(voice.channel);
}

void AudioDevice::StopAll() {
    for (std::size_t i = 0; i < channels.size(); ++i) {
        channels[i].serial = 0;
        backend->Stop(static_cast<int>(i));
    }
}

void AudioDevice::SetMasterVolume(float volume) {
    masterVolume = Clamp01(volume);
    ApplyAllVolumes();
}

void AudioDevice::SetMusicVolume(float volume) {
    musicVolume = Clamp01(volume);
    ApplyAllVolumes();
}

void AudioDevice::SetSfxVolume(float volume) {
    sfxVolume = Clamp01(volume);
    ApplyAllVolumes();
}

int AudioDevice::PlayingCount(AudioGroup group) const {
    const Range& r = RangeOf(group);
    int n = 0;
    for (int i = r.first; i < r.first + r.count; ++i)
        if (Busy(i) && !channels[static_cast<std::size_t>(i)].paused)
            ++n;
    return n;
}

float AudioDevice::GroupVolume(AudioGroup group) const {
    const bool music = group >= 0 && static_cast<std::size_t>(group) < layout.size() &&
                       layout[static_cast<std::size_t>(group)].music;
    // For example, master 0.5 and sound effects 0.8 give 0.4; a play at volume 0.5 then reaches
    // the backend as 0.2.
    return masterVolume * (music ? musicVolume : sfxVolume);
}

void AudioDevice::ApplyVolume(int channel) {
    const Channel& c = channels[static_cast<std::size_t>(channel)];
    backend->SetVolume(channel, c.volume * GroupVolume(c.group));
}

void AudioDevice::ApplyAllVolumes() {
    for (std::size_t i = 0; i < channels.size(); ++i)
        ApplyVolume(static_cast<int>(i));
}

} // namespace wb
