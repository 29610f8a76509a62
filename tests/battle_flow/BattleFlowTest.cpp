/*
 * Plays whole battles from the shipped assets with a bot and checks the reports they return. The
 * suite plays the same seed twice up front and keeps both reports in static members: most tests
 * read the first, and the last compares the two. One test plays a shorter battle of its own,
 * because it needs a callback to watch the engine while the battle runs.
 */
#include "PlayBattle.h"
#include "flow/states/GameController.h"
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>

namespace {

constexpr float BATTLE_SECONDS = 180.0f;

// Gives an empty optional when WB_ASSETS is unset, so the ASSERTs in the tests fail instead of
// reading a missing report.
std::optional<wb::app::BattleReport> PlayShipped(std::uint64_t seed) {
    const char* assets = std::getenv("WB_ASSETS");
    return assets ? PlayBattle(assets, seed, BATTLE_SECONDS) : std::nullopt;
}

class BattleFlow : public ::testing::Test {
protected:
    // Types are registered before the first battle loads its scene. Playing here runs the two long
    // battles once for the suite, not once per test.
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
    // 180 s at 60 frames a second is 10800 frames; one fewer is allowed for rounding.
    EXPECT_GE(r.frames, static_cast<long>(BATTLE_SECONDS * 60.0f) - 1)
        << "the battle ended early: " << r.result;
}

TEST_F(BattleFlow, TheBotAnswersTheLevelUpsWithUpgradesOfEveryKindAndClosesTheAds) {
    ASSERT_TRUE(first);
    const wb::app::BattleReport& r = *first;
    EXPECT_GE(r.level, 4);
    // The hero starts at level 1, so reaching level 4 means three choices.
    ASSERT_EQ(r.upgrades.size(), static_cast<std::size_t>(r.level - 1)) << "one choice per level-up";
    for (const char* kind : {"Player:", "SmallArms:", "AdditionalWeapon:"})
        EXPECT_TRUE(std::any_of(r.upgrades.begin(), r.upgrades.end(),
                                [&](const std::string& u) { return u.starts_with(kind); }))
            << "no upgrade of the kind " << kind;
    EXPECT_GE(r.adsShown, 1) << "every second choice shows an interstitial, which the bot closes";
    EXPECT_FALSE(r.guns.contains("Pistol")) << "the first gun chosen replaced the pistol";
    EXPECT_GT(r.damageByWeapon.count("Pistol"), 0u) << "the pistol's damage stays after it is replaced";
}

// The start-up scene reaches the game scene only after consent and the ad service's scene, so the
// battle must still start there without the menu.
TEST_F(BattleFlow, TheBattleStartsInTheGameSceneWithoutTheMenu) {
    const char* assets = std::getenv("WB_ASSETS");
    ASSERT_TRUE(assets);
    bool gameScene = false;
    // A set keeps each state seen once, so any state other than the battle's, however brief,
    // breaks the comparison below.
    std::set<int> states;
    const auto r = PlayBattle(assets, 1, 20.0f, [&](wb::Engine& engine) {
        if (const auto* controller = engine.FindComponent<GameController>()) {
            gameScene = true;
            states.insert(controller->State());
        }
    });
    ASSERT_TRUE(r);
    EXPECT_TRUE(gameScene) << "the game scene never loaded";
    states.erase(-1); // before the controller started
    EXPECT_EQ(states, std::set<int>{GameController::BATTLE_STATE});
    EXPECT_GT(r->kills, 0);
}

// Floats are compared exactly on purpose: a run that depends only on its seed repeats to the last
// bit, and a tolerance would hide small drift.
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
    EXPECT_EQ(first->upgrades, second->upgrades);
    EXPECT_EQ(first->guns, second->guns);
    EXPECT_EQ(first->damageByWeapon, second->damageByWeapon);
    EXPECT_EQ(first->abilities, second->abilities);
    EXPECT_EQ(first->adsShown, second->adsShown);
    EXPECT_EQ(first->adsRefused, second->adsRefused);
}

} // namespace
