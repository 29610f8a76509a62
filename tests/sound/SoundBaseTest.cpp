/*
 * Checks how the bank plays and stops a run of variants, given by its first identifier and a
 * count. The players are started directly or through the bank, and game time is advanced past the
 * one-second clips to see which plays were really started. Some checks run no frames between
 * calls, so no clip ends in the meantime.
 */
#include "sound/SoundBase.h"
#include "SoundFixture.h"

#include <array>

namespace {

/// A bank of 63 players in identifier order, each on a one-second clip.
class SoundBaseTest : public SoundFixture {
protected:
    SoundBaseTest() {
        bank = &engine.CreateObject("Startup").AddComponent<SoundBase>();
        // The list position has to equal the identifier's number, because the helpers here turn
        // one into the other.
        for (int i = 0; i < SOUND_ID_COUNT; ++i)
            bank->sounds.emplace_back(&Player(std::string(EnumName(static_cast<SoundId>(i))), SHORT_CLIP));
        Frames(1);
    }
    bool Playing(SoundId id) const { return bank->sounds[static_cast<int>(id)]->GetMySource()->IsPlaying(); }
    // Counts the sounding players from `first` to `first` + `count` - 1.
    int PlayingAmong(SoundId first, int count) const {
        int n = 0;
        for (int i = 0; i < count; ++i)
            n += Playing(static_cast<SoundId>(static_cast<int>(first) + i)) ? 1 : 0;
        return n;
    }
    SoundWrapper& At(SoundId id) { return *bank->sounds[static_cast<int>(id)]; }

    SoundBase* bank = nullptr;
};

TEST_F(SoundBaseTest, AGroupRefusesANewSoundWhileOneOfItSoundsUnlessForced) {
    At(SoundId::ZombieDie2).Play(0.0f);
    Seconds(0.5f);
    // Refused because the second of the three is still sounding, whichever variant would have been
    // picked.
    bank->PlaySound(SoundId::ZombieDie1, 3, false);
    EXPECT_EQ(PlayingAmong(SoundId::ZombieDie1, 3), 1);
    Seconds(0.52f); // the first play's clip is over and nothing was started in its place
    EXPECT_EQ(PlayingAmong(SoundId::ZombieDie1, 3), 0);

    // Forced: one of the three starts again even while all of them sound.
    for (int i = 0; i < 3; ++i)
        At(static_cast<SoundId>(static_cast<int>(SoundId::ZombieDie1) + i)).Play(0.0f);
    Seconds(0.5f);
    bank->PlaySound(SoundId::ZombieDie1, 3, true);
    // 1.02 s after the common start the two other clips are over, while the restarted one is only
    // 0.52 s into its second.
    Seconds(0.52f);
    EXPECT_EQ(PlayingAmong(SoundId::ZombieDie1, 3), 1);
    EXPECT_FALSE(Playing(SoundId::ZombieAttack1)); // a neighbour outside the group is untouched
}

TEST_F(SoundBaseTest, TheServicePicksEachVariantWithEqualChance) {
    std::array<int, 3> picks{};
    constexpr int TRIES = 3000;
    for (int i = 0; i < TRIES; ++i) {
        bank->PlaySound(SoundId::PistolShot1, 3, true);
        ASSERT_EQ(PlayingAmong(SoundId::PistolShot1, 3), 1);
        for (int v = 0; v < 3; ++v)
            picks[v] += Playing(static_cast<SoundId>(static_cast<int>(SoundId::PistolShot1) + v)) ? 1 : 0;
        // Clears the run, so the next round finds just its own pick playing.
        bank->StopSound(SoundId::PistolShot1, 3);
    }
    // Each variant is expected 1000 times with a standard deviation of about 26, so a margin of
    // 120 leaves room for chance but not for a lopsided pick.
    for (int count : picks) {
        EXPECT_GT(count, TRIES / 3 - 120);
        EXPECT_LT(count, TRIES / 3 + 120);
    }
}

TEST_F(SoundBaseTest, StopSoundStopsExactlyTheNamedRun) {
    // Starts both ends of the run of four and one sound outside it.
    for (SoundId id : {SoundId::Uzi1, SoundId::Uzi4, SoundId::Automat1})
        At(id).Play(0.0f);
    bank->StopSound(SoundId::Uzi1, 4);
    EXPECT_EQ(PlayingAmong(SoundId::Uzi1, 4), 0);
    EXPECT_TRUE(Playing(SoundId::Automat1));
}

} // namespace
