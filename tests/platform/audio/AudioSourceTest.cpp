/*
 * Checks the audio source component inside a running engine, from scene data and from code. Setup
 * writes two clips into a temporary assets folder, points the resource module at it and gives the
 * audio module the test mix. Sources then play through the engine's own device, and running frames
 * is what moves their clips forward. Several tests also count the voices in a group, to show that
 * no sound is left behind when a source stops or restarts.
 */
#include "platform/audio/AudioSource.h"
#include "TestMixLayout.h"
#include "TestWav.h"
#include "platform/audio/Audio.h"
#include "platform/resources/Resources.h"
#include "support/LogRecorder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace wb {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

/// An engine on the null audio backend with an assets folder holding two clips.
class AudioSourceTest : public testing::Test {
protected:
    void SetUp() override {
        // The prefab names its component by the type string "AudioSource", so the type has to be
        // registered before any template is loaded.
        RegisterAudioTypes();
        std::filesystem::create_directories(dir.Path() / "sounds");
        std::filesystem::create_directories(dir.Path() / "prefabs");
        test::WriteWav(dir.Path() / "sounds" / "exp.wav", {.seconds = 0.5f});
        test::WriteWav(dir.Path() / "sounds" / "long.wav", {.seconds = 3.0f});
        engine.Module<Resources>().SetAssets(AssetFolder(dir.Path()));
        engine.Module<Audio>().SetMixLayout(TestMixLayout());
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Frame(FRAME);
    }
    // Play on start is not requested here. The tests run one frame first, so that the source has
    // been through its start, and then call Play themselves.
    AudioSource& Source(const std::string& clip) {
        auto& s = engine.CreateObject("Sound").AddComponent<AudioSource>();
        s.SetClipPath(clip);
        s.SetGroup("Ui");
        return s;
    }

    // Declared before engine so that the folder outlives everything that may still read from it.
    test::TempFolder dir;
    Engine engine{1};
};

TEST_F(AudioSourceTest, ASourceFromSceneDataPlaysOnStartAndEndsAfterItsClip) {
    std::ofstream(dir.Path() / "prefabs" / "Pickup.json") << R"({"name": "Pickup", "components": [
        {"type": "AudioSource", "clip": "sounds/exp.wav", "playOnStart": true, "group": "Pickup", "volume": 0.7}]})";
    auto& resources = engine.Module<Resources>();
    GameObject* pickup = resources.Instantiate(*resources.LoadTemplate("prefabs/Pickup"));
    ASSERT_NE(pickup, nullptr);
    AudioSource& source = *pickup->GetComponent<AudioSource>();
    EXPECT_EQ(source.Group(), "Pickup");
    EXPECT_FLOAT_EQ(source.Volume(), 0.7f);

    Frames(1); // starts, and plays, at 1/60 s
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(engine.Module<Audio>().Device().PlayingCount(TestGroup::Pickup), 1);
    Frames(29); // 0.483 s of the clip
    EXPECT_TRUE(source.IsPlaying());
    Frames(1); // 0.5 s
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayStartsAgainFromTheBeginning) {
    AudioSource& source = Source("sounds/exp.wav");
    Frames(1);
    source.Play();
    Frames(24); // 0.4 s
    source.Play();
    Frames(24); // 0.8 s after the first play, 0.4 s after the second
    // The first play would have ended at 0.5 s, so a sound at 0.8 s can only come from the
    // restart.
    EXPECT_TRUE(source.IsPlaying());
    Frames(6);
    EXPECT_FALSE(source.IsPlaying());
    // The group is empty too, so the restart did not leave the earlier voice running.
    EXPECT_EQ(engine.Module<Audio>().Device().PlayingCount(TestGroup::Ui), 0);
}

TEST_F(AudioSourceTest, PauseUnPauseAndStopFromCode) {
    AudioSource& source = Source("sounds/long.wav");
    Frames(1);
    source.Play();
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    Frames(600); // ten paused seconds do not use up the clip
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    // Unpausing continues only a paused sound; Stop has given up the place in the clip.
    source.UnPause(); // a stopped source does not come back
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, HidingOrDestroyingTheObjectStopsTheSound) {
    AudioSource& hidden = Source("sounds/long.wav");
    AudioSource& doomed = Source("sounds/long.wav");
    Frames(1);
    hidden.Play();
    doomed.Play();
    hidden.Owner().SetActive(false);
    engine.Destroy(doomed.Owner());
    // The frame lets the destruction take effect. After it the doomed source must not be used, so
    // the device's count is checked in its place.
    Frames(1);
    EXPECT_FALSE(hidden.IsPlaying());
    EXPECT_EQ(engine.Module<Audio>().Device().PlayingCount(TestGroup::Ui), 0);
    // A hidden source stays silent when asked to play.
    hidden.Play();
    EXPECT_FALSE(hidden.IsPlaying());
}

TEST_F(AudioSourceTest, VolumeIsKeptWithinZeroToOne) {
    AudioSource& source = Source("sounds/long.wav");
    source.SetVolume(1.5f);
    EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
    source.SetVolume(-0.5f);
    EXPECT_FLOAT_EQ(source.Volume(), 0.0f);
}

TEST_F(AudioSourceTest, AClipPathOutsideTheAssetsIsRefusedWithAWarning) {
    // The file really exists, so the refusal comes from the path leaving the folder and not from a
    // missing file.
    test::WriteWav(dir.Path() / "outside.wav", {.seconds = 1.0f});
    AudioSource& source = Source("../outside.wav");
    Frames(1);
    test::LogRecorder log;
    source.Play();
    source.Play(); // the refusal is remembered, not repeated
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(log.Count(log::Level::Warning,
                        "The sound path \"../outside.wav\" is not a path inside the assets folder"),
              1);
}

} // namespace
} // namespace wb
