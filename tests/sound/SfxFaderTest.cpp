/*
 * Checks the volume curve of a fade and its end. Each case starts a player, asks it for a fade and
 * compares the volume after 25 and 51 physics steps of 0.02 s. The fade lives in an `SfxFader`
 * component on the player's object, so counting those components shows whether it is still
 * running.
 */
#include "sound/SfxFader.h"
#include "SoundFixture.h"

namespace {

struct FadeCase {
    const char* name;
    float from;
    float newVol;
    float time;
    // When set, `newVol` is a share of the starting volume: from 0.8 with 0.5 the fade ends at 0.8
    // * 0.5 = 0.4.
    bool relatively;
    float atHalfSecond;
    float atOneSecond;
    bool stopsAtOneSecond;
};

class SfxFaderTest : public SoundFixture, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(SfxFaderTest, FollowsTheRuleAndEndsAfterOneSecondOfPhysics) {
    const FadeCase& c = GetParam();
    // The clip lasts three seconds, so a source that falls silent was stopped by the fade and not
    // by the clip's end.
    SoundWrapper& player = Player("Music", LONG_CLIP, c.from);
    wb::AudioSource& source = *player.GetMySource();
    player.Play(0.0f);
    player.FadeVolumeTo(c.newVol, c.time, c.relatively);

    Frames(25); // 0.5 s of steps
    EXPECT_NEAR(source.Volume(), c.atHalfSecond, 1e-4f);
    Frames(24); // 0.98 s
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(player.Owner().GetComponents<SfxFader>().size(), 1u);
    Frames(2); // past one second: the clock stopped at 1.0
    EXPECT_NEAR(source.Volume(), c.atOneSecond, 1e-4f);
    EXPECT_EQ(source.IsPlaying(), !c.stopsAtOneSecond);
    // The fader has removed itself, whether or not it stopped the source.
    EXPECT_TRUE(player.Owner().GetComponents<SfxFader>().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SfxFaderTest,
                         ::testing::Values(
                             // the formula passes below 0 after 0.5 s; the source keeps the volume at 0
                             FadeCase{"ToZeroFasterThanTheClock", 0.6f, 0.0f, 0.5f, false, 0.0f, 0.0f, true},
                             FadeCase{"RelativeHalf", 0.8f, 0.5f, 1.0f, true, 0.6f, 0.4f, false},
                             // a two-second fade is cut at one second, halfway, and still stops
                             FadeCase{"CutAtOneSecond", 1.0f, 0.0f, 2.0f, false, 0.75f, 0.5f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundFixture, ANewFadeReplacesTheRunningOne) {
    SoundWrapper& player = Player("Music", LONG_CLIP, 1.0f);
    wb::AudioSource& source = *player.GetMySource();
    player.Play(0.0f);
    player.FadeVolumeTo(0.0f, 1.0f, false);
    Frames(25);
    // Were the first fade still alive, it would go on pulling the volume towards 0 and stop the
    // source.
    player.FadeVolumeTo(1.0f, 1.0f, false); // from 0.5 back up
    Frames(1);
    EXPECT_EQ(player.Owner().GetComponents<SfxFader>().size(), 1u);
    // 52 steps make 1.04 s, enough for the second fade to finish.
    Frames(51);
    EXPECT_NEAR(source.Volume(), 1.0f, 1e-4f);
    EXPECT_TRUE(source.IsPlaying());
}

} // namespace
