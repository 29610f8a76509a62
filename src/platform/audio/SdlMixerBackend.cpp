/*
 * Maps the numbered channels onto SDL2_mixer's own, one to one. Opening starts SDL's audio
 * subsystem, then the mixer, then allocates the channels; the destructor undoes this in reverse.
 * The mixer's state is global to the process, so one of these should be open at a time.
 */
#include "platform/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace wb {

namespace {

constexpr int FREQUENCY = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int CHUNK_SAMPLES = 1024;

class MixerSound final : public BackendSound {
public:
    explicit MixerSound(Mix_Chunk* chunk) : chunk(chunk) {}
    // Must run while the mixer is open; AudioDevice ensures this by destroying its clips before
    // its backend.
    ~MixerSound() override { Mix_FreeChunk(chunk); }
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;
    Mix_Chunk* chunk;
};

} // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(int channels, const char* driver, std::string& error) {
    // Override priority lets the requested driver win over the environment variable. The hint is
    // needed only during initialisation and is reset right after, so a later open without a driver
    // chooses freely.
    if (driver)
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver)
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!initialised) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(FREQUENCY, MIX_DEFAULT_FORMAT, OUTPUT_CHANNELS, CHUNK_SAMPLES) != 0) {
        error = Mix_GetError();
        // Balances the successful init above, because SDL counts subsystem uses.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(channels);
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(channels));
}

SdlMixerBackend::~SdlMixerBackend() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlMixerBackend::Name() const {
    const char* driver = SDL_GetCurrentAudioDriver();
    return std::string("sdl-mixer (") + (driver ? driver : "?") + ")";
}

std::unique_ptr<BackendSound> SdlMixerBackend::Load(const AudioClip& clip, std::string& error) {
    Mix_Chunk* chunk = Mix_LoadWAV(clip.path.c_str());
    if (!chunk) {
        error = Mix_GetError();
        return nullptr;
    }
    return std::make_unique<MixerSound>(chunk);
}

void SdlMixerBackend::Play(int channel, const AudioClip& clip, bool loop) {
    Mix_HaltChannel(channel);
    // The cast holds because a device plays clips loaded by its own backend. The last argument
    // counts extra passes: -1 repeats forever, 0 plays once.
    Mix_PlayChannel(channel, static_cast<const MixerSound&>(*clip.sound).chunk, loop ? -1 : 0);
}

void SdlMixerBackend::Stop(int channel) {
    Mix_HaltChannel(channel);
}
void SdlMixerBackend::Pause(int channel) {
    Mix_Pause(channel);
}
void SdlMixerBackend::Resume(int channel) {
    Mix_Resume(channel);
}

void SdlMixerBackend::SetVolume(int channel, float volume) {
    // Scales to the mixer's whole-number range of 0 to 128, so 0.5 becomes 64.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

bool SdlMixerBackend::Busy(int channel) const {
    return Mix_Playing(channel) != 0;
}

} // namespace wb
