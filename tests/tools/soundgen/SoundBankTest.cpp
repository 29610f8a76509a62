#include "soundgen/SoundBank.h"
#include "soundgen/Music.h"
#include "soundgen/SoundTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace wb::soundgen {
namespace {

/// Every clip of the bank, rendered once for the whole suite.
class SoundBankTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        clips = new std::vector<Signal>();
        for (int i = 0; i < SOUND_COUNT; ++i)
            clips->push_back(RenderSound(i));
    }
    static void TearDownTestSuite() {
        delete clips;
        clips = nullptr;
    }

    static const Signal& Clip(int index) { return (*clips)[static_cast<std::size_t>(index)]; }
    static std::string Name(int index) {
        return std::string(SoundRecipes()[static_cast<std::size_t>(index)].Name());
    }

    static std::vector<Signal>* clips;
};

std::vector<Signal>* SoundBankTest::clips = nullptr;

float Db(float level) {
    return 20.0f * std::log10(level);
}

/// Share of neighbouring samples that change sign: rises with pitch and brightness.
float ZeroCrossingRate(const Signal& s) {
    int crossings = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        crossings += (s[i - 1] < 0.0f) != (s[i] < 0.0f) ? 1 : 0;
    return static_cast<float>(crossings) / static_cast<float>(s.size());
}

/// Seconds at which half the clip's energy has gone by: moves with its timing and decay.
float EnergyMidpoint(const Signal& s) {
    double total = 0.0;
    for (float x : s)
        total += static_cast<double>(x) * x;
    double running = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        running += static_cast<double>(s[i]) * s[i];
        if (running >= total / 2.0)
            return static_cast<float>(i) / SAMPLE_RATE;
    }
    return 0.0f;
}

float RelativeDifference(float a, float b) {
    return std::abs(a - b) / std::max(std::abs(a), std::abs(b));
}

/// True when the sample before the loop point runs on into the first one like any other pair of
/// neighbours: the step across the seam is no outlier among the steps around it.
bool MeetsStartWithoutJump(const Signal& s) {
    const auto step = [&](std::size_t i) { return std::abs(s[(i + 1) % s.size()] - s[i]); };
    const std::size_t seam = s.size() - 1;
    float around = 0.0f;
    for (std::size_t k = 1; k <= 32; ++k)
        around = std::max({around, step(seam - k), step(k - 1)});
    return step(seam) <= 2.0f * around + 0.002f;
}

TEST_F(SoundBankTest, RenderingTwiceGivesTheSameSamples) {
    for (int i = 0; i < SOUND_COUNT; ++i)
        EXPECT_EQ(RenderSound(i), Clip(i)) << Name(i);
    EXPECT_EQ(RenderMusic(MusicTrack::Battle), RenderMusic(MusicTrack::Battle));
}

TEST_F(SoundBankTest, EveryClipPeaksNearMinusOneDbWithoutClippingOrClicks) {
    for (int i = 0; i < SOUND_COUNT; ++i) {
        const Signal& clip = Clip(i);
        ASSERT_GT(clip.size(), 100u) << Name(i);
        EXPECT_NEAR(Db(Peak(clip)), CLIP_PEAK_DB, 0.1f) << Name(i);
        EXPECT_GT(Rms(clip), 0.02f) << Name(i) << " is too thin to hear";
        if (!SoundRecipes()[static_cast<std::size_t>(i)].loop) {
            EXPECT_EQ(clip.front(), 0.0f) << Name(i) << " starts with a click";
            EXPECT_EQ(clip.back(), 0.0f) << Name(i) << " ends with a click";
        }
    }
}

TEST_F(SoundBankTest, ClipsAreShortExceptTheFuseAndTheLoop) {
    for (int i = 0; i < SOUND_COUNT; ++i) {
        const float seconds = static_cast<float>(Clip(i).size()) / SAMPLE_RATE;
        const std::string name = Name(i);
        // The fuse burns for four seconds; the level-up pad repeats while the popup is open.
        const float longest = name == "DynamiteFitil" ? 5.0f : name == "LevelUpBackground" ? 8.5f : 3.0f;
        EXPECT_LE(seconds, longest) << name;
        EXPECT_GE(seconds, 0.03f) << name;
    }
}

TEST_F(SoundBankTest, SiblingsOfAGroupSoundDifferent) {
    for (const SoundGroup& group : SoundGroups())
        for (int a = group.first; a < group.first + group.count; ++a)
            for (int b = a + 1; b < group.first + group.count; ++b) {
                const float length = RelativeDifference(static_cast<float>(Clip(a).size()),
                                                        static_cast<float>(Clip(b).size()));
                const float pitch = RelativeDifference(ZeroCrossingRate(Clip(a)), ZeroCrossingRate(Clip(b)));
                const float timing = RelativeDifference(EnergyMidpoint(Clip(a)), EnergyMidpoint(Clip(b)));
                EXPECT_GT(std::max({length, pitch, timing}), 0.05f)
                    << Name(a) << " and " << Name(b) << " differ by length " << length << ", pitch " << pitch
                    << ", timing " << timing;
            }
}

TEST_F(SoundBankTest, LoopingClipMeetsItsStart) {
    for (int i = 0; i < SOUND_COUNT; ++i) {
        if (SoundRecipes()[static_cast<std::size_t>(i)].loop) {
            EXPECT_TRUE(MeetsStartWithoutJump(Clip(i))) << Name(i);
        }
    }
}

TEST(Music, EachTrackLoopsSeamlesslyForSixteenToThirtySeconds) {
    for (MusicTrack track : MUSIC_TRACKS) {
        const Signal music = RenderMusic(track);
        const float seconds = static_cast<float>(music.size()) / SAMPLE_RATE;
        EXPECT_GE(seconds, 16.0f) << MusicName(track);
        EXPECT_LE(seconds, 30.0f) << MusicName(track);
        EXPECT_NEAR(Db(Peak(music)), CLIP_PEAK_DB, 0.1f) << MusicName(track);
        EXPECT_TRUE(MeetsStartWithoutJump(music)) << MusicName(track);
    }
}

TEST(Music, LoopCheckCatchesACutNote) {
    // A sine cut off mid-swing, as a track whose ringing notes were dropped at the loop point would be.
    Signal cut(2000);
    for (std::size_t i = 0; i < cut.size(); ++i)
        cut[i] = 0.5f * std::sin(static_cast<float>(i) * 0.05f + 1.0f);
    EXPECT_FALSE(MeetsStartWithoutJump(cut));
}

} // namespace
} // namespace wb::soundgen
