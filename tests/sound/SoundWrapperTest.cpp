/*
 * Checks single players with their delays, fades and paused plays, and then the selector that
 * spreads plays over several sources. Calls take effect on the player at once or after game time,
 * so the tests alternate calls with advancing frames. Most players use the three-second clip,
 * which keeps the clip's own end from being mistaken for a stop. The selector tests run no frames,
 * so a source started there sounds until it is stopped.
 */
#include "SoundFixture.h"
#include "sound/SoundWrapperSelector.h"

namespace {

using SoundWrapperTest = SoundFixture;

TEST_F(SoundWrapperTest, TheSoundSwitchIsReadWhenPlayIsCalled) {
    SoundWrapper& playing = Player("Playing");
    SoundWrapper& delayed = Player("Delayed");
    SoundWrapper& refused = Player("Refused");
    playing.Play(0.0f);
    delayed.Play(0.5f);
    settings->SetSoundMode(false);
    refused.Play(0.0f);
    refused.Play(0.2f);
    // Passes both delays, the 0.5 s of the accepted play and the 0.2 s of the refused one.
    Seconds(0.6f);
    EXPECT_TRUE(playing.GetMySource()->IsPlaying()); // already sounding: goes on
    EXPECT_TRUE(delayed.GetMySource()->IsPlaying()); // asked for while the switch was on
    // A refused play is dropped, not postponed: switching the sound on again doesn't bring it
    // back.
    settings->SetSoundMode(true);
    Seconds(0.3f);
    EXPECT_FALSE(refused.GetMySource()->IsPlaying());
}

TEST_F(SoundWrapperTest, StopCancelsADelayedPlay) {
    SoundWrapper& player = Player("Sound");
    player.Play(0.5f);
    Seconds(0.2f);
    player.Stop();
    // 0.7 s after the call, the moment the delayed play was due has passed.
    Seconds(0.5f);
    EXPECT_FALSE(player.GetMySource()->IsPlaying());
}

TEST_F(SoundWrapperTest, AFadedPlayRisesFromZeroToFullVolumeWhateverTheDefault) {
    SoundWrapper& player = Player("Sound", LONG_CLIP, 0.5f);
    ASSERT_FLOAT_EQ(player.defaultVolume, 0.5f);
    wb::AudioSource& source = *player.GetMySource();
    // The arguments are the delay and the fade time in seconds.
    player.PlayWithFade(0.0f, 2.0f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Volume(), 0.0f);
    Seconds(1.0f);
    // The tolerance allows for being a step early or late: one step of 0.02 s moves this fade by
    // 0.01.
    EXPECT_NEAR(source.Volume(), 0.5f, 0.02f);
    Seconds(1.0f);
    EXPECT_NEAR(source.Volume(), 1.0f, 0.02f);
    // Two spare frames let the fade finish, so the volume can be compared with 1 and `withFade` is
    // cleared.
    Frames(2);
    EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
    EXPECT_FALSE(player.withFade);

    // The next unfaded play is back at the default volume.
    player.Play(0.0f);
    EXPECT_FLOAT_EQ(source.Volume(), 0.5f);
}

TEST_F(SoundWrapperTest, AFadedStopFallsToZeroAndThenStopsTheSource) {
    SoundWrapper& player = Player("Sound", LONG_CLIP, 0.8f);
    wb::AudioSource& source = *player.GetMySource();
    player.Play(0.0f);
    // The source has to keep playing while it fades, or there would be nothing left to hear
    // falling.
    player.StopWithFade(1.0f);
    EXPECT_TRUE(source.IsPlaying());
    Seconds(0.5f);
    // Half of the one-second fade from 0.8 leaves 0.4.
    EXPECT_NEAR(source.Volume(), 0.4f, 0.02f);
    EXPECT_TRUE(source.IsPlaying());
    Seconds(0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(source.Volume(), 0.0f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundWrapperTest, PlayWithoutFadeCutsARunningFadeAtTheDefaultVolume) {
    SoundWrapper& player = Player("Sound", LONG_CLIP, 0.7f);
    wb::AudioSource& source = *player.GetMySource();
    player.PlayWithFade(0.0f, 2.0f);
    Seconds(0.5f);
    player.PlayWithoutFade(0.0f);
    // Had the fade gone on, it would have reached about 0.5 by now instead of staying at 0.7.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(source.Volume(), 0.7f);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(SoundWrapperTest, APlayerThatPlaysAfterPausedKeepsItsClipReadyAfterEveryStop) {
    SoundWrapper& player = Player("Sound");
    // Set before the first frame, because the player acts on it when it starts.
    player.playAfterPaused = true;
    Frames(1); // starts: played and paused at once
    wb::AudioSource& source = *player.GetMySource();
    EXPECT_FALSE(source.IsPlaying());
    // Resuming makes a source sound only if a paused play is waiting, which is how the test
    // detects one.
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    player.Stop();
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause(); // the stop left a fresh paused play behind
    EXPECT_TRUE(source.IsPlaying());
}

// Delayed and faded calls are included, since they could also reach for the missing source later,
// while time passes.
TEST_F(SoundWrapperTest, APlayerWithoutASourceIgnoresEverything) {
    auto& player = engine.CreateObject("Mute").AddComponent<SoundWrapper>();
    player.Play(0.0f);
    player.PlayWithFade(0.2f, 1.0f);
    player.StopWithFade(1.0f);
    Seconds(0.5f);
    EXPECT_EQ(player.GetMySource(), nullptr);
}

/// A selector on its own object with three sources on child objects.
class SelectorTest : public SoundFixture {
protected:
    SelectorTest() {
        selector = &engine.CreateObject("Selector").AddComponent<SoundWrapperSelector>();
        for (int i = 0; i < 3; ++i) {
            wb::AudioSource& s = Source("Source" + std::to_string(i), LONG_CLIP);
            s.GetTransform().SetParent(&selector->GetTransform());
            selector->sources.emplace_back(&s);
        }
    }
    bool Sounding(int i) const { return selector->sources[i]->IsPlaying(); }
    SoundWrapperSelector* selector = nullptr;
};

TEST_F(SelectorTest, SourcesPlayInTurnAndStopConcernsTheNextOne) {
    std::vector<int> order;
    for (int i = 0; i < 4; ++i) {
        // Read before the call, because `Play` starts the current source and then moves the index
        // on to the next.
        const int before = selector->curSourceIndex;
        selector->Play(0.0f);
        order.push_back(before);
        EXPECT_TRUE(Sounding(before));
    }
    // After the last source the index wraps from 2 to 0.
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(selector->curSourceIndex, 1);

    // Source 0 was played last, but the current source is already 1.
    selector->Stop();
    EXPECT_TRUE(Sounding(0));
    EXPECT_FALSE(Sounding(1));
}

TEST_F(SelectorTest, ARandomSelectorDrawsAnyIndexEvenTheSameAgain) {
    selector->selectRandom = true;
    std::vector<int> seen(3, 0);
    bool repeated = false;
    for (int i = 0; i < 60; ++i) {
        const int before = selector->curSourceIndex;
        selector->Play(0.0f);
        // Would stay false if the selector avoided drawing the same index twice in a row.
        repeated = repeated || selector->curSourceIndex == before;
        ++seen[selector->curSourceIndex];
    }
    EXPECT_TRUE(repeated);
    // With 60 even draws over three sources, the chance of missing one is far below one in a
    // million.
    for (int n : seen)
        EXPECT_GT(n, 0);
}

} // namespace
