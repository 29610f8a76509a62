/*
 * Checks that the top panel shows the player's level, experience, life, wave and kills. The tests
 * write to the reactive fields of the fake player data, run a frame and read the texts and sliders
 * of the shipped panel. The frame is needed because changes are delivered through the frame's
 * queue and not during the write.
 */
#include "ui/TopPanelController.h"
#include "UiFixture.h"

namespace {

/// The shipped top panel on layer 1 over fake player data: levels 1 to 3 need 10, 20 and 30
/// experience, and there are twelve waves.
class TopPanelTest : public UiFixture {
protected:
    TopPanelTest() {
        UseShippedAssets();
        // Both fakes are on "Startup" before the panel is created, so the panel finds them when it
        // starts.
        player = &startup->AddComponent<FakePlayerData>();
        auto& data = startup->AddComponent<FakeGameData>();
        data.levels = {LevelData(1, 10), LevelData(2, 20), LevelData(3, 30)};
        for (int i = 0; i < 12; ++i)
            data.waves.emplace_back("w", 30.0f, std::vector<GenerationEnemyConfig>{});
        auto& resources = engine.Module<wb::Resources>();
        panel = resources.Instantiate(*resources.LoadTemplate("prefabs/ui/TopPanel"), layers[0]);
        Frames(1); // starts, subscribes and receives the current values at the frame's queue
    }
    // The path leads from the panel's root through child names, as in "ExpBar/Value".
    std::string Text(const std::string& path) const {
        return panel->GetTransform().Find(path)->Owner().GetComponent<wb::Text>()->text;
    }
    float Bar(const std::string& path) const {
        return panel->GetTransform().Find(path)->Owner().GetComponent<wb::Slider>()->Value();
    }

    FakePlayerData* player = nullptr;
    wb::GameObject* panel = nullptr;
};

// The wave is stored from 0 and shown from 1, hence "1/12" with nothing written yet.
TEST_F(TopPanelTest, AtBattleStartThePanelReadsTheStartingValues) {
    EXPECT_EQ(Text("Level/Value"), "1");
    EXPECT_EQ(Text("ExpBar/Value"), "Exp: 0/10");
    EXPECT_FLOAT_EQ(Bar("ExpBar"), 0.0f);
    EXPECT_EQ(Text("LifeBar/Value"), "Life: 100 / 100");
    EXPECT_FLOAT_EQ(Bar("LifeBar"), 1.0f);
    EXPECT_EQ(Text("Wave/Value"), "1/12");
    EXPECT_EQ(Text("Kills/Value"), "0");
}

TEST_F(TopPanelTest, ChangesArriveThroughTheQueueNotInsideTheWrite) {
    player->killedEnemies.SetValue(3);
    player->curEnemiesWave.SetValue(4);
    // The text cuts the fraction off and shows 37, while the bar keeps it: 37.9 / 100 = 0.379.
    player->life.SetValue(37.9f);
    EXPECT_EQ(Text("Kills/Value"), "0");
    Frames(1);
    EXPECT_EQ(Text("Kills/Value"), "3");
    EXPECT_EQ(Text("Wave/Value"), "5/12");
    EXPECT_EQ(Text("LifeBar/Value"), "Life: 37 / 100");
    EXPECT_NEAR(Bar("LifeBar"), 0.379f, 1e-6f);
}

TEST_F(TopPanelTest, TheExperienceBarMeasuresAgainstTheLevelWhenItsHandlerRuns) {
    // The experience rule writes the experience first, then the level; the other order reads the same.
    for (bool experienceFirst : {true, false}) {
        // Puts the values back and lets them be delivered, so the second order starts from the
        // same state as the first.
        player->level.SetValue(1);
        player->experience.SetValue(0);
        Frames(1);
        if (experienceFirst) {
            player->experience.SetValue(5);
            player->level.SetValue(2);
        } else {
            player->level.SetValue(2);
            player->experience.SetValue(5);
        }
        Frames(1);
        // Level 2 needs 20, so the bar stands at 5 / 20 = 0.25. Measured against level 1 it would
        // read 5/10 and 0.5.
        EXPECT_EQ(Text("ExpBar/Value"), "Exp: 5/20") << experienceFirst;
        EXPECT_FLOAT_EQ(Bar("ExpBar"), 0.25f) << experienceFirst;
        EXPECT_EQ(Text("Level/Value"), "2");
    }
}

TEST_F(TopPanelTest, PastTheLastLevelRecordTheCountStandsAloneOnAFullBar) {
    // The fake data ends at level 3, so there is no requirement to divide by.
    player->level.SetValue(4);
    player->experience.SetValue(35);
    Frames(1);
    EXPECT_EQ(Text("ExpBar/Value"), "Exp: 35");
    EXPECT_FLOAT_EQ(Bar("ExpBar"), 1.0f);
}

} // namespace
