/*
 * Checks voices, channel sharing, volumes and clip caching of the audio device without any sound
 * hardware. The device reads its time from a lambda over the fixture's clock, so a clip ends only
 * when a test moves that clock forward. Tests load generated WAV files, play them into the groups
 * of a mix layout and then ask the device about the voices they got back. Where channel volumes
 * matter, a recording backend takes the place of the null one.
 */
#include "platform/audio/AudioDevice.h"
#include "TestMixLayout.h"
#include "TestWav.h"
#include "platform/audio/NullAudioBackend.h"
#include "support/LogRecorder.h"

#include <gtest/gtest.h>

#include <map>

namespace wb {
namespace {

/// Keeps time like the null backend and records the volume each channel was given last.
class VolumeRecorder final : public IAudioBackend {
public:
    VolumeRecorder(int channels, std::function<double()> clock) : inner(channels, std::move(clock)) {}
    std::map<int, float> volumes;

    [[nodiscard]] std::string Name() const override { return "recorder"; }
    [[nodiscard]] int Channels() const override { return inner.Channels(); }
    std::unique_ptr<BackendSound> Load(const AudioClip& c, std::string& e) override {
        return inner.Load(c, e);
    }
    void Play(int ch, const AudioClip& c, bool loop) override { inner.Play(ch, c, loop); }
    void Stop(int ch) override { inner.Stop(ch); }
    void Pause(int ch) override { inner.Pause(ch); }
    void Resume(int ch) override { inner.Resume(ch); }
    // Stored and not passed on, because the inner backend is used here only for loading and for
    // tracking which channels are busy.
    void SetVolume(int ch, float v) override { volumes[ch] = v; }
    [[nodiscard]] bool Busy(int ch) const override { return inner.Busy(ch); }

private:
    NullAudioBackend inner;
};

class AudioDeviceTest : public testing::Test {
protected:
    /// Advances the clock by whole frames of 1/60 s, summed the way the engine sums them.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            elapsed += 1.0 / 60.0;
        // The rounding to float matters: thirty additions of 1/60 can land a hair beside 0.5, and
        // as a float the sum becomes exactly 0.5, so a half-second clip ends on frame 30.
        now = static_cast<float>(elapsed);
    }
    void Seconds(double s) {
        elapsed += s;
        now = static_cast<float>(elapsed);
    }
    const AudioClip& Clip(const std::string& name, float seconds = 0.5f) {
        const AudioClip* c = device->Load(test::WriteWav(dir.Path() / (name + ".wav"), {.seconds = seconds}));
        EXPECT_NE(c, nullptr);
        return *c;
    }
    // Replaces the whole device, so the tests call it before they load clips or play voices.
    void UseLayout(const MixLayout& layout) {
        device = AudioDevice::Null([this] { return now; }, layout);
    }

    test::TempFolder dir;
    double elapsed = 0.0;
    double now = 0.0;
    // Declared last so that it is destroyed first, while the clock its lambda reads through this
    // still exists.
    std::unique_ptr<AudioDevice> device = AudioDevice::Null([this] { return now; }, TestMixLayout());
};

TEST_F(AudioDeviceTest, NullPlayEndsAfterTheClipsLengthOfGameTime) {
    const Voice shot = device->Play(Clip("half", 0.5f), TestGroup::Shots, 1.0f);
    const Voice theme = device->Play(Clip("theme", 0.5f), TestGroup::Music, 1.0f, true);
    EXPECT_TRUE(device->IsPlaying(shot));
    Frames(29); // 0.483 s
    EXPECT_TRUE(device->IsPlaying(shot));
    Frames(1); // 0.5 s: the clip has ended
    EXPECT_FALSE(device->IsPlaying(shot));
    EXPECT_EQ(device->PlayingCount(TestGroup::Shots), 0);
    // A looping clip never ends by itself.
    Seconds(60.0);
    EXPECT_TRUE(device->IsPlaying(theme));
}

TEST_F(AudioDeviceTest, PauseKeepsThePlaceInTheClip) {
    const Voice v = device->Play(Clip("half", 0.5f), TestGroup::Ui, 1.0f);
    Seconds(0.2);
    device->Pause(v);
    EXPECT_FALSE(device->IsPlaying(v));
    EXPECT_TRUE(device->IsPaused(v));
    Seconds(5.0); // paused time does not count
    EXPECT_TRUE(device->IsPaused(v));
    device->Resume(v);
    EXPECT_TRUE(device->IsPlaying(v));
    // The clip has now played 0.2 + 0.29 = 0.49 s of its 0.5 s; the next step takes it to 0.51 s
    // and past the end.
    Seconds(0.29);
    EXPECT_TRUE(device->IsPlaying(v));
    Seconds(0.02);
    EXPECT_FALSE(device->IsPlaying(v));
    EXPECT_FALSE(device->IsPaused(v));
}

TEST_F(AudioDeviceTest, AStoppedVoiceCannotTouchTheNextPlayOnItsChannel) {
    const AudioClip& clip = Clip("click");
    const Voice first = device->Play(clip, TestGroup::Ui, 1.0f);
    device->Stop(first);
    EXPECT_FALSE(device->IsPlaying(first));
    const Voice second = device->Play(clip, TestGroup::Ui, 1.0f);
    ASSERT_EQ(second.channel, first.channel); // the freed channel is used again
    // The old voice carries the same channel number as the new one, so the device must tell them
    // apart by more than the channel for these two calls to do nothing.
    device->Stop(first);
    device->Pause(first);
    EXPECT_TRUE(device->IsPlaying(second));
}

TEST_F(AudioDeviceTest, AFullGroupGivesUpItsOldestChannel) {
    MixLayout layout = TestMixLayout();
    layout[TestGroup::Shots].channels = 3;
    layout[TestGroup::Shots].maxCopiesPerClip = 2;
    UseLayout(layout);
    const Voice a = device->Play(Clip("a", 2.0f), TestGroup::Shots, 1.0f);
    // The gap makes a clearly the oldest voice in the group when d needs a channel.
    Seconds(0.1);
    const Voice b = device->Play(Clip("b", 2.0f), TestGroup::Shots, 1.0f);
    const Voice c = device->Play(Clip("c", 2.0f), TestGroup::Shots, 1.0f);
    device->Pause(b); // paused still holds its channel
    // All three channels are held by a, b and c, and each clip is different, so the copy limit
    // plays no part and the group has to give up a.
    const Voice d = device->Play(Clip("d", 2.0f), TestGroup::Shots, 1.0f);
    EXPECT_FALSE(device->IsPlaying(a));
    EXPECT_EQ(d.channel, a.channel);
    EXPECT_TRUE(device->IsPaused(b));
    EXPECT_TRUE(device->IsPlaying(c));
    EXPECT_TRUE(device->IsPlaying(d));
    // Channels whose clips have ended are free again: the paused one, now the oldest, keeps its place.
    Seconds(2.5);
    // At 2.6 s the two-second clips c and d are over, while b is still paused. The new play must
    // take one of the two ended channels even though b started earlier.
    const Voice e = device->Play(Clip("e", 2.0f), TestGroup::Shots, 1.0f);
    EXPECT_TRUE(device->IsPaused(b));
    EXPECT_TRUE(device->IsPlaying(e));
    EXPECT_NE(e.channel, b.channel);
}

TEST_F(AudioDeviceTest, ACappedClipTakesOverItsOwnOldestCopy) {
    MixLayout layout = TestMixLayout();
    layout[TestGroup::Shots].channels = 6;
    layout[TestGroup::Shots].maxCopiesPerClip = 2;
    UseLayout(layout);
    const AudioClip& pistol = Clip("pistol", 1.0f);
    // Played first so that it is the oldest voice in the group; a rule that looked at the group
    // instead of the clip would stop it.
    const Voice other = device->Play(Clip("rifle", 1.0f), TestGroup::Shots, 1.0f);
    const Voice first = device->Play(pistol, TestGroup::Shots, 1.0f);
    const Voice second = device->Play(pistol, TestGroup::Shots, 1.0f);
    // Two pistol copies already sound, which is the limit, so this one replaces the first although
    // three of the six channels are free.
    const Voice third = device->Play(pistol, TestGroup::Shots, 1.0f);
    // Free channels are left alone: the cap is per clip, and the older rifle is not touched.
    EXPECT_EQ(third.channel, first.channel);
    EXPECT_FALSE(device->IsPlaying(first));
    EXPECT_TRUE(device->IsPlaying(second));
    EXPECT_TRUE(device->IsPlaying(third));
    EXPECT_TRUE(device->IsPlaying(other));
    // One rifle and two pistols.
    EXPECT_EQ(device->PlayingCount(TestGroup::Shots), 3);
}

TEST_F(AudioDeviceTest, ABurstOfShotsNeverSilencesTheMusicOrAPickup) {
    const Voice music = device->Play(Clip("battle", 30.0f), TestGroup::Music, 1.0f, true);
    const Voice pickup = device->Play(Clip("exp", 0.5f), TestGroup::Pickup, 1.0f);
    const Voice hurt = device->Play(Clip("hurt", 0.5f), TestGroup::Hero, 1.0f);
    std::vector<const AudioClip*> guns;
    for (int i = 0; i < 8; ++i)
        guns.push_back(&Clip("gun" + std::to_string(i), 1.0f));
    // The clock stands still during the burst, so no shot ends by itself. Eight clips with up to
    // four copies each could fill 32 channels, more than the group's 20, so the group limit is
    // what holds the count down.
    for (int shot = 0; shot < 200; ++shot)
        device->Play(*guns[static_cast<std::size_t>(shot) % guns.size()], TestGroup::Shots, 1.0f);
    EXPECT_TRUE(device->IsPlaying(music));
    EXPECT_TRUE(device->IsPlaying(pickup));
    EXPECT_TRUE(device->IsPlaying(hurt));
    EXPECT_EQ(device->PlayingCount(TestGroup::Shots), TestMixLayout()[TestGroup::Shots].channels);
}

TEST_F(AudioDeviceTest, VolumesMultiplyAndReachSoundingChannelsAtOnce) {
    auto backend = std::make_unique<VolumeRecorder>(64, [this] { return now; });
    // Taken before the backend is moved into the device, which owns it from then on; the reference
    // stays valid as long as that device lives.
    VolumeRecorder& rec = *backend;
    device = std::make_unique<AudioDevice>(std::move(backend), TestMixLayout());
    const Voice shot = device->Play(Clip("shot"), TestGroup::Shots, 0.8f);
    const Voice music = device->Play(Clip("music"), TestGroup::Music, 1.0f, true);
    device->SetMasterVolume(0.5f);
    device->SetSfxVolume(0.5f);
    // The shot has 0.8 of its own times 0.5 master times 0.5 effects, which is 0.2. The music
    // ignores the effects volume and gets 1.0 times 0.5.
    EXPECT_FLOAT_EQ(rec.volumes[shot.channel], 0.2f);
    EXPECT_FLOAT_EQ(rec.volumes[music.channel], 0.5f);
    device->SetMusicVolume(0.25f);
    // 1.0 own volume times 0.25 music times 0.5 master.
    EXPECT_FLOAT_EQ(rec.volumes[music.channel], 0.125f);
    // Every volume is kept within 0..1.
    device->SetVolume(shot, 3.0f);
    device->SetMasterVolume(-1.0f);
    EXPECT_FLOAT_EQ(device->MasterVolume(), 0.0f);
    device->SetMasterVolume(1.0f);
    // The voice volume of 3 was cut to 1, so the result is 1 times 0.5 effects times 1 master.
    EXPECT_FLOAT_EQ(rec.volumes[shot.channel], 0.5f);
}

TEST_F(AudioDeviceTest, ClipsAreCachedByPathAndAMissingFileWarnsOnce) {
    const AudioClip& clip = Clip("shot");
    // The folder is really made so that the path through it and back can be resolved on disk.
    std::filesystem::create_directories(dir.Path() / "sub");
    EXPECT_EQ(device->Load(dir.Path() / "sub" / ".." / "shot.wav"), &clip);

    test::LogRecorder log;
    EXPECT_EQ(device->Load(dir.Path() / "nothing.wav"), nullptr);
    EXPECT_EQ(device->Load(dir.Path() / "nothing.wav"), nullptr);
    // The second load also gives null but adds no warning, so a failed path is remembered just as
    // a loaded one is.
    ASSERT_EQ(log.Count(log::Level::Warning), 1);
    EXPECT_NE(log.Lines()[0].text.find("nothing.wav: cannot be opened"), std::string::npos)
        << log.Lines()[0].text;
}

} // namespace
} // namespace wb
