#pragma once
#include "TestWav.h"
#include "platform/audio/Audio.h"
#include "platform/resources/Resources.h"
#include "platform/routine/Routines.h"
#include "sound/SoundSystem.h"
#include "sound/SoundTypesRegistration.h"
#include "sound/SoundWrapper.h"

#include <gtest/gtest.h>

#include <string>

/// An engine on the null audio backend (plays end after their clip's length in game time), with a
/// one-second clip, a three-second clip and a started SoundSystem. Frames are one physics step long.
class SoundFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = wb::GameClock::FIXED_STEP;
    static constexpr const char* SHORT_CLIP = "sounds/short.wav"; // 1 s
    static constexpr const char* LONG_CLIP = "sounds/long.wav";   // 3 s

    SoundFixture() {
        wb::RegisterAudioTypes();
        RegisterSoundTypes();
        std::filesystem::create_directories(dir.Path() / "sounds");
        wb::test::WriteWav(dir.Path() / SHORT_CLIP, {.seconds = 1.0f});
        wb::test::WriteWav(dir.Path() / LONG_CLIP, {.seconds = 3.0f});
        engine.Module<wb::Resources>().SetAssets(wb::AssetFolder(dir.Path()));
        engine.Module<wb::Routines>();
        settings = &engine.CreateObject("Settings").AddComponent<SoundSystem>();
        Frames(1);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Frame(FRAME);
    }
    /// Advances by whole frames to `seconds` after now.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f)); }

    /// An object with an audio source of `clip` at `volume`.
    wb::AudioSource& Source(const std::string& name, const std::string& clip, float volume = 1.0f) {
        auto& source = engine.CreateObject(name).AddComponent<wb::AudioSource>();
        source.SetClipPath(clip);
        source.SetVolume(volume);
        return source;
    }
    /// A sound player on an object with its own audio source.
    template <class P = SoundWrapper>
    P& Player(const std::string& name, const std::string& clip = LONG_CLIP, float volume = 1.0f) {
        return Source(name, clip, volume).Owner().template AddComponent<P>();
    }

    wb::test::TempFolder dir;
    wb::Engine engine{5};
    SoundSystem* settings = nullptr;
};
