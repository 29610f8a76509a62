#include "platform/audio/NullAudioBackend.h"

namespace wb {

NullAudioBackend::NullAudioBackend(int channelCount, std::function<double()> clock)
    : channels(static_cast<std::size_t>(channelCount)), clock(std::move(clock)) {}

std::unique_ptr<BackendSound> NullAudioBackend::Load(const AudioClip&, std::string&) {
    // The device has read the length from the header already; nothing else is needed to keep time.
    return std::make_unique<BackendSound>();
}

void NullAudioBackend::Play(int channel, const AudioClip& clip, bool loop) {
    channels[static_cast<std::size_t>(channel)] = Channel{true, loop, false, clip.seconds, clock(), 0.0};
}

void NullAudioBackend::Stop(int channel) {
    channels[static_cast<std::size_t>(channel)].active = false;
}

void NullAudioBackend::Pause(int channel) {
    Channel& c = channels[static_cast<std::size_t>(channel)];
    if (!c.active || c.paused)
        return;
    c.paused = true;
    c.pausedAt = clock();
}

void NullAudioBackend::Resume(int channel) {
    Channel& c = channels[static_cast<std::size_t>(channel)];
    if (!c.paused)
        return;
    c.paused = false;
    // The clip goes on from where it was paused.
    c.startedAt += clock() - c.pausedAt;
}

bool NullAudioBackend::Busy(int channel) const {
    const Channel& c = channels[static_cast<std::size_t>(channel)];
    if (!c.active)
        return false;
    if (c.loop)
        return true;
    const double now = c.paused ? c.pausedAt : clock();
    return now - c.startedAt < c.seconds;
}

} // namespace wb
