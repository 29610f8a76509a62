/*
 * Checks how waves advance and how their enemy streams spawn, with both systems running in the
 * per-frame group. The wave index lives in the player double: the wave timer or a test moves it
 * on, and the generator answers with a notice, a two-second wait and then the new wave's streams.
 * Results are read from the popups opened, the enemies created and the calls for the next wave.
 * Clocks advance by whole frames, so the expected times allow for a frame of rounding.
 */
#include "EnemyFixture.h"

#include "data/WaveLimits.h"
#include "enemies/ChangeEnemiesWaveSystem.h"
#include "enemies/EnemyGeneratorSystem.h"
#include "support/LogRecorder.h"

#include <map>

#include <cmath>

namespace {

using Streams = std::vector<GenerationEnemyConfig>;

class Waves : public EnemyFixture {
protected:
    // The wave table and index are set before Start, so the systems find them at their first run.
    // Wave indices count from 0.
    void StartWaves(std::vector<WaveData> waves, int startWave = 0) {
        gameData.waves = std::move(waves);
        player.wave.SetValue(startWave);
        MakeHero({3.0f, 0.0f, 4.0f});
        Start(std::make_unique<ChangeEnemiesWaveSystem>(), std::make_unique<EnemyGeneratorSystem>());
    }
    /// Game time of each creation, recorded frame by frame.
    std::vector<float> SpawnTimes(float seconds, float dt) {
        std::vector<float> times;
        const float end = Now() + seconds;
        // The last frame may run past the end by less than one frame length.
        while (Now() < end) {
            const std::size_t before = factory.enemies.size();
            Frames(1, dt);
            // Adds one entry per enemy created in this frame, so enemies of the same frame share
            // exactly the same time.
            times.insert(times.end(), factory.enemies.size() - before, Now());
        }
        return times;
    }
};

struct SpawnCase {
    const char* name;
    float interval;
    float dt;
};

class StreamTiming : public Waves, public ::testing::WithParamInterface<SpawnCase> {};

// The first enemy comes one interval after the two-second notice, then one every interval plus at
// most a frame, since the stream's clock restarts from zero.
TEST_P(StreamTiming, SpawnsOneIntervalAfterTheNoticeAndThenEveryIntervalPlusAFrame) {
    const SpawnCase c = GetParam();
    StartWaves({WaveData("w", 1000.0f, Streams{{EnemyType::DogZombie, c.interval}})});
    const std::vector<float> times = SpawnTimes(20.0f, c.dt);

    ASSERT_GE(times.size(), 3u);
    const float start = c.dt; // the notice opens at the first run
    EXPECT_GT(times[0], start + EnemyGeneratorSystem::NOTICE_TIME + c.interval);
    // For an interval of 3 s and frames of 0.25 s the first enemy must come after 5.25 s and by
    // 5.75 s, and later gaps must lie above 3 s and up to 3.25 s. The extra 0.001 s allows for
    // rounding in the summed time.
    EXPECT_LE(times[0], start + EnemyGeneratorSystem::NOTICE_TIME + c.interval + 2.0f * c.dt + 1e-3f);
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_GT(times[i] - times[i - 1], c.interval) << i;
        EXPECT_LE(times[i] - times[i - 1], c.interval + c.dt + 1e-3f) << i;
    }
    for (const auto& [type, pos] : factory.enemies) {
        EXPECT_EQ(type, EnemyType::DogZombie);
        EXPECT_EQ(pos, glm::vec3(3.0f, 0.0f, 4.0f)) << "placed from the hero's position";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, StreamTiming,
                         ::testing::Values(SpawnCase{"OneAndAHalfAt60", 1.5f, 1.0f / 60.0f},
                                           SpawnCase{"HalfAt30", 0.5f, 1.0f / 30.0f},
                                           SpawnCase{"ThreeAtQuarter", 3.0f, 0.25f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Waves, NoticeOpensAtTheFirstRunWithTheWaveAndTheCount) {
    StartWaves({WaveData("a", 30.0f, {}), WaveData("b", 30.0f, {}), WaveData("c", 30.0f, {})}, 1);
    Frames(1, 0.25f);
    ASSERT_EQ(ui.opened.size(), 1u);
    EXPECT_EQ(ui.opened[0].first, "UIPopups/WaveTitlePopup");
    // The popup gets the zero-based index of the wave and the number of waves in the table.
    EXPECT_EQ(ui.opened[0].second, (PopupArgs{1, 3}));
}

TEST_F(Waves, AWaveWithoutStreamsShowsItsNoticeAndCreatesNothing) {
    StartWaves({WaveData("empty", 1000.0f, {})});
    Frames(400, 0.05f);
    EXPECT_EQ(ui.opened.size(), 1u);
    EXPECT_TRUE(factory.enemies.empty());
}

TEST_F(Waves, TwoStreamsOfOneKindRunOnTheirOwnClocks) {
    StartWaves({WaveData("w", 1000.0f, Streams{{EnemyType::Zombie, 1.0f}, {EnemyType::Zombie, 3.0f}})});
    // An interval must be exceeded, not just reached, which is why 1.0 s takes five quarter frames
    // and not four. The 48 spawning frames hold 48 / 5 = 9 and 48 / 13 = 3 whole periods, rounded
    // down by the integer division: 12 enemies.
    Frames(4 * 12 + 8, 0.25f); // the 2 s wait, then 12 s of spawning
    // Each stream restarts at 0 after a spawn: 1.0 s takes 5 quarter frames, 3.0 s takes 13.
    EXPECT_EQ(factory.enemies.size(), 12u * 4u / 5u + 12u * 4u / 13u);
}

TEST_F(Waves, AFrameSpawnsAtMostItsBoundAndTheRestFollowInTheNextFrames) {
    // Each interval is far shorter than a frame, so all 1000 streams are due in every frame and
    // only the bound limits the count.
    const Streams thousands(1000, GenerationEnemyConfig{EnemyType::Zombie, 0.001f});
    StartWaves({WaveData("w", 1000.0f, thousands)});
    wb::test::LogRecorder log;
    Frames(2 * 60 + 2, 1.0f / 60.0f); // past the 2 s wait, into the first frames of spawning
    const std::vector<float> times = SpawnTimes(1.0f, 1.0f / 60.0f);
    // Using a float as the key is sound here because enemies of one frame carry the identical
    // value, not one computed twice.
    std::map<float, int> perFrame;
    for (float t : times)
        ++perFrame[t];
    EXPECT_GE(perFrame.size(), 59u) << "the waiting streams spawn in every following frame";
    for (const auto& [time, count] : perFrame)
        EXPECT_EQ(count, WaveLimits::MAX_SPAWNS_PER_FRAME) << time;
    EXPECT_EQ(log.Count(wb::log::Level::Warning), 1) << "one warning for the wave";
}

TEST_F(Waves, TheWaveTimerMovesOnOnceAtTheEndOfTheWave) {
    StartWaves({WaveData("a", 30.0f, {}), WaveData("b", 30.0f, {})});
    // 119 frames make 29.75 s, one frame short of the wave's 30 s.
    Frames(119, 0.25f);
    EXPECT_EQ(player.nextWaveCalls, 0);
    Frames(1, 0.25f); // 30 s accumulated
    EXPECT_EQ(player.nextWaveCalls, 1);
    EXPECT_EQ(player.wave.Value(), 1);
    Frames(10, 0.25f);
    EXPECT_EQ(player.nextWaveCalls, 1) << "the wave change restarted the timer";
    EXPECT_EQ(ui.opened.size(), 2u) << "the new wave has its notice";
}

TEST_F(Waves, AtTheLastWaveTheTimerNeverAdvancesAndTheStreamsKeepSpawning) {
    StartWaves({WaveData("a", 30.0f, {}), WaveData("last", 5.0f, Streams{{EnemyType::Zombie, 1.0f}})}, 1);
    Frames(4 * 60, 0.25f);
    EXPECT_EQ(player.nextWaveCalls, 0);
    EXPECT_EQ(player.wave.Value(), 1);
    // The wave's own 5 s pass many times over. After the wait about 232 frames remain, and one
    // enemy every five frames gives about 46.
    EXPECT_GT(factory.enemies.size(), 40u);
}

TEST_F(Waves, AWaveChangeDuringTheWaitRestartsTheSequenceForTheNextWave) {
    StartWaves({WaveData("a", 100.0f, Streams{{EnemyType::FatZombie, 0.5f}}),
                WaveData("b", 100.0f, Streams{{EnemyType::GhostZombie, 0.5f}})});
    Frames(4, 0.25f);            // 1 s into the wait
    player.SetEnemiesNextWave(); // a level-up choice
    // Ten seconds are enough for the second wave's notice and many spawns. A first sequence left
    // running would have added a FatZombie about 1.5 s into them.
    Frames(40, 0.25f);
    ASSERT_EQ(ui.opened.size(), 2u);
    EXPECT_EQ(ui.opened[1].second, (PopupArgs{1, 2}));
    ASSERT_FALSE(factory.enemies.empty());
    for (const auto& [type, pos] : factory.enemies)
        EXPECT_EQ(type, EnemyType::GhostZombie) << "nothing of the skipped wave";
}

TEST_F(Waves, AWaveIndexPastTheTableSpawnsTheLastWave) {
    StartWaves({WaveData("a", 100.0f, Streams{{EnemyType::FatZombie, 0.5f}}),
                WaveData("b", 100.0f, Streams{{EnemyType::GhostZombie, 0.5f}})},
               5);
    Frames(20, 0.25f);
    // Index 5 in a table of two waves is treated as 1, for the notice as well as for the streams.
    EXPECT_EQ(ui.opened.at(0).second, (PopupArgs{1, 2}));
    ASSERT_FALSE(factory.enemies.empty());
    EXPECT_EQ(factory.enemies[0].first, EnemyType::GhostZombie);
}

} // namespace
