#include "PlayBattle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

constexpr float BATTLE_SECONDS = 90.0f;

std::optional<wb::app::BattleReport> PlayShipped(std::uint64_t seed) {
    const char* assets = std::getenv("WB_ASSETS");
    return assets ? PlayBattle(assets, seed, BATTLE_SECONDS) : std::nullopt;
}

class BattleFlow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        wb::app::RegisterAllTypes();
        first = PlayShipped(1);
        second = PlayShipped(1);
    }
    static std::optional<wb::app::BattleReport> first;
    static std::optional<wb::app::BattleReport> second;
};
std::optional<wb::app::BattleReport> BattleFlow::first;
std::optional<wb::app::BattleReport> BattleFlow::second;

TEST_F(BattleFlow, EnemiesComeAndDieAndTheirExperienceRaisesTheLevel) {
    ASSERT_TRUE(first) << "the game scene did not load from WB_ASSETS";
    const wb::app::BattleReport& r = *first;
    EXPECT_GT(r.mostEnemiesAlive, 0) << "no enemy came";
    EXPECT_GT(r.kills, 0) << "no enemy died";
    // Experience is credited only when the hero touches a dropped bonus.
    EXPECT_GE(r.level, 2) << "no experience was collected, or not enough for a level";
    EXPECT_GE(r.frames, static_cast<long>(BATTLE_SECONDS * 60.0f) - 1)
        << "the battle ended early: " << r.result;
}

TEST_F(BattleFlow, TheSameSeedPlaysTheSameBattle) {
    ASSERT_TRUE(first && second);
    // Everything but the CPU times, which belong to the machine.
    EXPECT_EQ(first->frames, second->frames);
    EXPECT_EQ(first->seconds, second->seconds);
    EXPECT_EQ(first->kills, second->kills);
    EXPECT_EQ(first->level, second->level);
    EXPECT_EQ(first->experience, second->experience);
    EXPECT_EQ(first->wave, second->wave);
    EXPECT_EQ(first->life, second->life);
    EXPECT_EQ(first->result, second->result);
    EXPECT_EQ(first->mostEnemiesAlive, second->mostEnemiesAlive);
}

} // namespace
