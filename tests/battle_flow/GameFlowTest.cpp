#include "app/FlowSession.h"
#include "app/Game.h"
#include "flow/states/GameController.h"
#include "flow/states/PauseController.h"
#include "platform/audio/Audio.h"
#include "platform/prefs/PreferencesModule.h"
#include "services/ads/AppodealAdsWrapper.h"
#include "services/analytics/AnalyticsBackends.h"
#include "sound/SoundMixLayout.h"
#include "support/TempFolder.h"
#include "ui/TutorialControlPopup.h"
#include "ui/UISystem.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr float FRAME = 1.0f / 60.0f;
/// Seconds the bot plays each battle before it quits through the pause screen.
constexpr float BATTLE_SECONDS = 25.0f;
constexpr long MOST_FRAMES = 60L * 60 * 10;

/// The names of the events in one of the back-ends' files, in order; ad events as "ad <action>".
std::vector<std::string> EventsIn(const std::filesystem::path& file) {
    std::vector<std::string> names;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line);
        const std::string name = event.at("name").get<std::string>();
        names.push_back(event.at("kind") == "ad" ? "ad " + event.at("fields").at("action").get<std::string>()
                                                 : name);
    }
    return names;
}

/// Only the names in `wanted`, in order.
std::vector<std::string> Keep(const std::vector<std::string>& names, const std::set<std::string>& wanted) {
    std::vector<std::string> out;
    for (const auto& n : names)
        if (wanted.count(n))
            out.push_back(n);
    return out;
}

/// One game's events twice over, then the menu once more.
std::vector<std::string> Twice(const std::vector<std::string>& once) {
    std::vector<std::string> out = once;
    out.insert(out.end(), once.begin(), once.end());
    out.push_back(once.front());
    return out;
}

/// `wavebreak --flows 2` from the start-up scene, with a fresh installation and its own state folder:
/// consent, the menu, the tutorial, a battle the bot plays and leaves through the pause screen, the
/// results, the ad and the menu again, twice.
TEST(GameFlow, TwoWholeGamesFromTheStartUpSceneWithTheTutorialOnlyInTheFirst) {
    const char* assets = std::getenv("WB_ASSETS");
    if (!assets || !std::filesystem::is_directory(assets))
        GTEST_SKIP() << "no built assets";
    wb::test::TempFolder home;
    setenv("XDG_STATE_HOME", home.Path().c_str(), 1);
    wb::app::RegisterAllTypes();
    AppodealAdsWrapper::ResetForTests();
    UISystem::ResetForTests();
    GameController::ResetForTests();
    GameAnalytics().SetSink(nullptr);
    PlatformAnalytics().SetSink(nullptr);

    wb::app::Options options;
    options.headless = true;
    options.autoplay = true;
    options.flows = 2;
    options.seed = 5;
    wb::app::RunPreferences prefs(options);
    wb::Engine engine(5);
    engine.Module<wb::PreferencesModule>().Use(&prefs.Store());
    engine.Module<wb::Audio>().SetMixLayout(SoundMixLayout());
    ASSERT_TRUE(wb::app::StartGame(engine, options, assets));

    std::vector<wb::app::BattleReport> reports;
    wb::app::FlowSession flows(engine, 2, [&](const wb::app::BattleReport& r) { reports.push_back(r); });
    std::set<const void*> tutorials;
    std::vector<int> tutorialsPerBattle;
    int lastState = -1;
    float battleFrom = 0.0f;
    for (long frame = 0; frame < MOST_FRAMES && !flows.Finished(); ++frame) {
        flows.RunFrame(FRAME);
        const auto* controller = engine.FindComponent<GameController>();
        const int state = controller ? controller->State() : -1;
        if (state != lastState && state == GameController::BATTLE_STATE) {
            battleFrom = engine.Clock().time;
            tutorialsPerBattle.push_back(static_cast<int>(tutorials.size()));
        }
        lastState = state;
        if (auto* popup = engine.FindComponent<TutorialControlPopup>())
            tutorials.insert(popup);
        // The player leaves the battle as one would: the pause screen, then "Quit to menu".
        auto* pause = engine.FindComponent<PauseController>();
        const auto* battle = engine.FindComponent<GameState>();
        if (pause && battle && battle->BattleRunning() && engine.Clock().time - battleFrom > BATTLE_SECONDS) {
            pause->Pause();
            pause->QuitBattle();
        }
    }
    ASSERT_TRUE(flows.Finished()) << "two whole games within " << MOST_FRAMES << " frames";
    ASSERT_EQ(reports.size(), 2u);
    for (const auto& r : reports) {
        EXPECT_EQ(r.result, "Lose");
        EXPECT_GT(r.kills, 0) << "the bot played";
        EXPECT_GT(r.seconds, BATTLE_SECONDS - 3.0f) << "the battle's time, the tutorial left out";
    }
    EXPECT_EQ(tutorials.size(), 1u);
    EXPECT_EQ(tutorialsPerBattle, (std::vector<int>{0, 1}))
        << "seen before each battle: it opened in the first only";

    const auto folder = home.Path() / "wavebreak" / "analytics";
    const std::set<std::string> flow = {"MainMenu", "Game", "GameResults", "Level0001", "BattleFinished"};
    const std::vector<std::string> game = EventsIn(folder / GameAnalyticsBackend::FILE_NAME);
    EXPECT_EQ(Keep(game, flow), Twice({"MainMenu", "Game", "GameResults", "Level0001", "BattleFinished"}));
    // The ad before the first way back had never shown before: it shows, after the battle's report.
    const auto finished = std::find(game.begin(), game.end(), "BattleFinished");
    const auto menuAgain = std::find(finished, game.end(), "MainMenu");
    EXPECT_NE(std::find(finished, menuAgain, "ad Show"), menuAgain) << "the interstitial on the way back";

    const std::vector<std::string> platform = EventsIn(folder / PlatformAnalyticsBackend::FILE_NAME);
    const std::set<std::string> screens = {"MainMenu", "Game", "GameResults", "LevelFail", "BattleFinished"};
    EXPECT_EQ(Keep(platform, screens),
              Twice({"MainMenu", "Game", "GameResults", "LevelFail", "BattleFinished"}));
}

} // namespace
