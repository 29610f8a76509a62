/*
 * Tests the GameData component inside a small engine: it reads its tables when its object becomes
 * active, serves them through its getters, and logs what it could not load. The fixture points the
 * engine's resources at the shipped assets first, and each test adds the component, adjusts it if
 * needed, and only then activates the object.
 */
#include "data/GameData.h"
#include "data/GameDataLookup.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Engine.h"
#include "support/LogRecorder.h"

#include <gtest/gtest.h>

namespace {

std::filesystem::path ShippedAssets() {
    const char* env = std::getenv("WB_ASSETS");
    return env != nullptr && *env != 0 ? std::filesystem::path(env) : std::filesystem::path(WB_SOURCE_ASSETS);
}

struct GameDataScene : ::testing::Test {
    wb::Engine engine{3};
    // Created inactive, so a test can still change the component before it loads.
    wb::GameObject& startup = engine.CreateObject("Startup", nullptr, false);

    GameDataScene() { engine.Module<wb::Resources>().SetAssets(wb::AssetFolder(ShippedAssets())); }
};

TEST_F(GameDataScene, ServesTheShippedTablesOnceCreated) {
    GameData& gameData = startup.AddComponent<GameData>();
    EXPECT_TRUE(gameData.Guns().empty()) << "nothing is read before the component is created";
    startup.SetActive(true);
    EXPECT_EQ(gameData.Guns().size(), 7u);
    ASSERT_NE(FindEnemyData(gameData, EnemyType::Boss1), nullptr);
    EXPECT_GE(gameData.EnemyWaves().size(), 10u);
    EXPECT_FALSE(gameData.Levels().empty());
    EXPECT_FALSE(gameData.LevelUpSchemes().empty());
}

TEST_F(GameDataScene, LogsEveryProblemAndServesWhatLoaded) {
    wb::test::LogRecorder log;
    GameData& gameData = startup.AddComponent<GameData>();
    // Both paths must be set before SetActive, which triggers the reading. They carry no
    // extension; the loader's message shows ".json" added.
    gameData.gunsProfile.path = "../../etc/guns";
    gameData.levelUpProfile.path = "data/nothing-here";
    startup.SetActive(true);
    EXPECT_EQ(log.Count(wb::log::Level::Error,
                        "GameData: \"../../etc/guns\" is not a path inside the assets folder"),
              1);
    EXPECT_EQ(log.Count(wb::log::Level::Error, (ShippedAssets() / "data/nothing-here.json").generic_string() +
                                                   ": cannot be opened (No such file or directory)"),
              1);
    EXPECT_TRUE(gameData.Guns().empty());
    // A table that fails leaves the others served.
    EXPECT_FALSE(gameData.Enemies().empty());
}

} // namespace
