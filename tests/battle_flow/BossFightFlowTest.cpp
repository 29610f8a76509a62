#include "PlayBattle.h"
#include "app/DataCheck.h"
#include "platform/render/RenderBounds.h"
#include "platform/scene/GameObject.h"
#include "ui/BossArrow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Battles that end the way the game's rules end them: with the bosses beaten, or the hero down.

class BossFightFlow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { wb::app::RegisterAllTypes(); }
};

TEST_F(BossFightFlow, TheBotBeatsTheBossesOfABattleThatBringsThemEarly) {
    // The shipped game with short waves, cheap first levels and weaker bosses (tests/datasets/boss_rush).
    const std::filesystem::path assets = std::filesystem::path(WB_DATASETS) / "boss_rush";
    EXPECT_EQ(wb::app::CheckAllData(assets), std::vector<std::string>{}) << "the data set itself is sound";
    bool blinked = false;
    bool barApart = true;
    const auto look = [&](wb::Engine& engine) {
        for (const BossArrowTarget* boss : engine.FindComponents<BossArrowTarget>()) {
            const auto* body = boss->Owner().GetComponent<wb::RenderBounds>();
            blinked = blinked || (body && body->flash > 0.0f);
            // The bar keeps bounds of its own, so it never whitens with the body and still hides
            // under the interface.
            const wb::Transform* bar = boss->GetTransform().Find("LifeLine");
            const auto* barBounds = bar ? bar->Owner().GetComponent<wb::RenderBounds>() : nullptr;
            barApart = barApart && barBounds && barBounds != body && barBounds->hideUnderInterface;
        }
    };
    const std::optional<wb::app::BattleReport> report = PlayBattle(assets, 1, 300.0f, look);
    ASSERT_TRUE(report) << "the game scene did not load from " << assets;
    EXPECT_TRUE(blinked) << "a struck boss blinks white";
    EXPECT_TRUE(barApart) << "the boss's bar rides in bounds of its own";
    const wb::app::BattleReport& r = *report;
    EXPECT_EQ(r.result, "Win");
    EXPECT_GE(r.bossesAppeared, 4) << "one boss at each of the four spawn points";
    EXPECT_EQ(r.bossesKilled, r.bossesAppeared);
    EXPECT_EQ(r.wave, 9) << "the bosses come from the tenth wave on";
    EXPECT_GT(r.bossSecondsToKill, 0.0f);
    EXPECT_LT(r.bossFightStart + r.bossSecondsToKill, r.seconds);
    const std::string json = wb::app::ToJson(r);
    EXPECT_NE(json.find("\"result\": \"Win\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"killed\": " + std::to_string(r.bossesKilled)), std::string::npos) << json;
}

class ShippedBattle : public BossFightFlow, public ::testing::WithParamInterface<std::uint64_t> {};

TEST_P(ShippedBattle, FifteenMinutesEndWithAWinOrALoss) {
    const char* assets = std::getenv("WB_ASSETS");
    ASSERT_NE(assets, nullptr);
    const std::optional<wb::app::BattleReport> report = PlayBattle(assets, GetParam(), 15.0f * 60.0f);
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->result == "Win" || report->result == "Lose") << wb::app::ToJson(*report);
    if (report->result == "Win") {
        EXPECT_EQ(report->bossesKilled, report->bossesAppeared);
    }
}

// Seed 1 falls to the horde; seed 3 reaches the bosses and beats them (the shipped balance, as of
// writing; any decided end passes).
INSTANTIATE_TEST_SUITE_P(Seeds, ShippedBattle, ::testing::Values(1u, 3u));

} // namespace
