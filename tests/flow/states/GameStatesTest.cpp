/*
 * Plays the game's flow on the scene built by StatesFixture: main menu, battle, results and the
 * way back through an ad. Tests press buttons or set the level result on the fake player, let
 * frames pass, and read the outcome from the controller's state, the labels, the fakes and the
 * recorded analytics. The tutorial flag in the preferences steers the start of a battle: with it
 * at 1 the battle begins at once, without it the popup comes first. The records test at the end
 * needs no scene, only a preferences folder.
 */
#include "StatesFixture.h"

#include "flow/states/PauseController.h"
#include "flow/states/PlayerRecords.h"
#include "platform/app/UiNavigationInput.h"
#include "platform/input/Input.h"

#include "support/FakeGameData.h"
#include "support/LogRecorder.h"
#include <SDL.h>

namespace flowtest {
namespace {

using StatesTest = StatesFixture;

TEST_F(StatesTest, TheTutorialOpensOnlyInTheFirstBattleOfTheInstallationAndHoldsTheBattleBack) {
    Frames(2);
    ASSERT_EQ(controller->State(), GameController::MAIN_MENU_STATE);
    PressStart();
    ASSERT_EQ(controller->State(), GameController::BATTLE_STATE);
    EXPECT_EQ(ui->opened, std::vector<std::string>{GameState::TUTORIAL_POPUP});
    Run(1.0f);
    EXPECT_EQ(factory->setups, 0) << "no battle while the tutorial is up";
    EXPECT_FALSE(battle->BattleRunning());
    // Closing the popup is what starts the battle, in the same call: the checks below run with no
    // frame in between.
    Tutorial()->OnPressedClosePopup();
    EXPECT_EQ(factory->setups, 1);
    EXPECT_EQ(player->battlesStarted, 1);
    EXPECT_TRUE(battle->BattleRunning());
    EXPECT_EQ(prefs.GetInt(GameState::TUTORIAL_SHOWED), 1);

    // The next battle, after the scene was loaded again (the flag is in the store), starts at once.
    player->SetLevelResultState(LevelResultState::Lose);
    // Waits out the delay after the result so that the results screen has been reached before the
    // menu is asked for.
    Run(GameState::RESULT_DELAY_SECONDS + 0.1f);
    controller->SetState(GameController::MAIN_MENU_STATE);
    Frames(1);
    PressStart();
    // Still the one popup from the first battle, as the flag kept it from opening again.
    EXPECT_EQ(ui->opened.size(), 1u);
    EXPECT_EQ(factory->setups, 2);
    EXPECT_EQ(player->battlesStarted, 2);
}

TEST_F(StatesTest, TheResultsFollowTheResultByFourSecondsAndOneFrame) {
    prefs.SetInt(GameState::TUTORIAL_SHOWED, 1);
    Frames(2);
    PressStart();
    Run(3.0f);
    player->SetLevelResultState(LevelResultState::Win);
    // The result reaches the battle through the main-thread queue in the next frame; the interval's
    // first tick comes 4 s later, and the switch at the frame after that.
    int frames = 0;
    // The cap of 600 frames only keeps a switch that never comes from hanging the test; the state
    // check below then fails.
    while (controller->State() == GameController::BATTLE_STATE && frames < 600) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(controller->State(), GameController::RESULTS_STATE);
    // The margin is a little over one frame, since adding up frame times in floating point can
    // move the tick by one frame either way.
    EXPECT_NEAR(frames * FRAME, GameState::RESULT_DELAY_SECONDS + 2 * FRAME, FRAME * 1.01f);
    EXPECT_FALSE(battle->Owner().ActiveSelf()) << "the battle state is over";
}

// One battle as input, namely result, seconds, kills and wave, with the texts and analytics values
// expected from it. The wave index counts from zero while the screen and the event count from one,
// so 4 is shown as 5. Seconds are cut, not rounded: 75.9 becomes 75 and reads 01:15.
struct ResultCase {
    const char* name;
    LevelResultState result;
    float battleSeconds;
    int kills;
    int waveIndex;
    const char* lifeTime;
    int seconds;
    const char* lastWave;
    const char* progression;
};

class ResultsScreen : public StatesFixture, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultsScreen, ShowsTheBattleAndReportsItInOrder) {
    const ResultCase c = GetParam();
    prefs.SetInt(GameState::TUTORIAL_SHOWED, 1);
    Frames(2);
    PressStart();
    // Set after the battle has started and before the result, so the figures are in place when the
    // results screen reads them.
    player->killedEnemies.SetValue(c.kills);
    player->curEnemiesWave.SetValue(c.waveIndex);
    player->battleSeconds = c.battleSeconds;
    player->SetLevelResultState(c.result);
    Run(GameState::RESULT_DELAY_SECONDS + 0.1f);
    ASSERT_EQ(controller->State(), GameController::RESULTS_STATE);

    EXPECT_EQ(killed->text, "Killed: " + std::to_string(c.kills));
    EXPECT_EQ(lifeTime->text, c.lifeTime);
    EXPECT_EQ(lastWave->text, c.lastWave);
    EXPECT_EQ(results->winLoseBlocks[0]->ActiveSelf(), c.result == LevelResultState::Win);
    EXPECT_EQ(results->winLoseBlocks[1]->ActiveSelf(), c.result == LevelResultState::Lose);

    // The whole list is compared, so an extra, missing or swapped event fails. The records read
    // below by index 3 and 4 are its last two.
    EXPECT_EQ(GameEvents(),
              (std::vector<std::string>{"MainMenu", "Game", "GameResults", "Level0001", "BattleFinished"}));
    const AnalyticsRecord& progression = game->records[3];
    EXPECT_EQ(std::get<std::string>(progression.fields.at("status")), c.progression);
    EXPECT_EQ(std::get<int>(progression.fields.at("score")), c.kills);
    const AnalyticsFields expected = {{"result", std::string(EnumName(c.result))},
                                      {"killed", c.kills},
                                      {"time", c.seconds},
                                      {"last_wave", c.waveIndex + 1}};
    EXPECT_EQ(game->records[4].fields, expected);
}

// Minutes don't roll over into hours: 3725.5 s is cut to 3725, which is 62 minutes and 5 seconds.
// The lambda names each case after its first field instead of a number.
INSTANTIATE_TEST_SUITE_P(
    Battles, ResultsScreen,
    ::testing::Values(ResultCase{"LostAfter75point9Seconds", LevelResultState::Lose, 75.9f, 31, 4,
                                 "Life time: 01:15", 75, "Last wave: 5", "Fail"},
                      ResultCase{"LostInTheFirstWave", LevelResultState::Lose, 12.0f, 2, 0,
                                 "Life time: 00:12", 12, "Last wave: 1", "Fail"},
                      ResultCase{"WonAfterAnHour", LevelResultState::Win, 3725.5f, 900, 9, "Life time: 62:05",
                                 3725, "Last wave: 10", "Complete"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatesTest, TheResultsListTheWeaponsByDamageUnderTheirTitles) {
    wb::test::FakeGameData gameData;
    GunDataFields automat;
    automat.gunType = GunType::Automat;
    automat.gunTitle = "Assault Rifle";
    gameData.guns.emplace_back(automat);
    results->gameData.Assign(&gameData, results->Watch());
    auto& details =
        engine.CreateObject("Details", &results->GetTransform()).AddComponent<GameResultDetails>();
    wb::Text& names = Label("WeaponNames");
    wb::Text& damages = Label("WeaponDamages");
    details.weaponNames = &names;
    details.weaponDamages = &damages;
    results->details = &details;
    // The rocket has no designer record here: it shows under its type's name.
    player->weaponDamage = {{GunType::Pistol, 40.0f}, {GunType::Automat, 125.4f}, {GunType::Rocket, 60.5f}};

    // The weapons were given out of order and must come back by falling damage. The figures are
    // rounded to whole numbers: 125.4 gives 125 and 60.5 gives 61.
    PlayToResults(LevelResultState::Lose);
    ASSERT_EQ(controller->State(), GameController::RESULTS_STATE);
    EXPECT_EQ(names.text, "Assault Rifle\nRocket\nPistol");
    EXPECT_EQ(damages.text, "125\n61\n40");
}

TEST_F(StatesTest, TheWayBackWithNoAdReadyLoadsTheGameAtTheDispatchersNextFrameWithoutAShowEvent) {
    auto& ad = engine.CreateObject("Ads").AddComponent<FakeInterstitial>();
    PlayToResults(LevelResultState::Lose);
    ASSERT_EQ(controller->State(), GameController::RESULTS_STATE);
    // Counted once the results are up, so that only records added by the way back would show.
    const std::size_t before = game->records.size();

    results->OnPressedButtonGoToMainmenu();
    results->OnPressedButtonGoToMainmenu(); // a second press changes nothing
    EXPECT_EQ(ad.shows, 1);
    EXPECT_FALSE(engine.Find("Startup")) << "the battle and its services are gone at once";
    EXPECT_EQ(engine.Module<wb::Resources>().ActiveScene(), "");
    Frames(1);
    EXPECT_EQ(engine.Module<wb::Resources>().ActiveScene(), "game")
        << "loaded when the module reports the end";
    EXPECT_EQ(game->records.size(), before) << "no ad event without a show";
    // A listener left behind on the ad module would react again to the end of a later ad.
    EXPECT_EQ(ad.finished.Count(), 0u) << "the listeners are gone";
}

TEST_F(StatesTest, AShownAdIsReportedAndTheGameLoadsOnlyWhenItEnds) {
    auto& ad = engine.CreateObject("Ads").AddComponent<FakeInterstitial>();
    // Has to be set before the button is pressed, since that is when the choice between showing
    // and skipping the ad is made.
    ad.ready = true;
    PlayToResults(LevelResultState::Win);

    results->OnPressedButtonGoToMainmenu();
    EXPECT_EQ(GameEvents().back(), "ad Show");
    ad.clicked.Invoke(ad);
    // The second click on the same ad must not add a second record.
    ad.clicked.Invoke(ad);
    const std::vector<std::string> events = GameEvents();
    EXPECT_EQ(events.back(), "ad Clicked");
    EXPECT_EQ(std::count(events.begin(), events.end(), "ad Clicked"), 1) << "once";
    Run(1.0f);
    EXPECT_EQ(engine.Module<wb::Resources>().ActiveScene(), "") << "the ad is still on screen";
    // The end of the ad releases the load, which is visible one frame later; until here a full
    // second passed with no scene loaded.
    ad.finished.Invoke(ad, true);
    Frames(1);
    EXPECT_EQ(engine.Module<wb::Resources>().ActiveScene(), "game");
}

TEST_F(StatesTest, TheServicesStartOnceAcrossReloadsOfTheGameScene) {
    // The mark that the services have started outlives a scene, so it is cleared to make the first
    // turn a true first start.
    GameController::ResetForTests();
    wb::test::LogRecorder log;
    for (int load = 0; load < 3; ++load) {
        if (load > 0) {
            engine.DestroySceneObjects();
            Frames(1);
            BuildScene();
        }
        // Set again before each start, to see whether that start replaces it: on load 0 it does,
        // so both sides of the check are false; on loads 1 and 2 it stays, so both are true.
        GameAnalytics().SetSink(game);
        Frames(2);
        ASSERT_EQ(controller->State(), GameController::MAIN_MENU_STATE);
        // The first start gives game analytics its file; later starts leave the sink alone.
        EXPECT_EQ(GameAnalytics().Sink() == game, load > 0) << "load " << load;
    }
    // One warning over three loads: a second lookup of the wrapper would have logged another.
    EXPECT_EQ(
        log.Count(wb::log::Level::Warning, "No instance of AppodealAdsWrapper, a temporary one is created."),
        1)
        << "the ad wrapper is looked up (and started) once";
}

/// Stops the battle when told the hero is dead.
class FakeStartup : public wb::Component, public IStartup {
public:
    void SetPause(bool) override {}
    void SetBossMode(bool) override {}
    // Only this call is counted, as it is how the battle's systems are told to stop; the others do
    // nothing.
    void MainPersIsDie() override { ++stops; }
    void StopMoveOutSytem() override {}
    int stops = 0;
};

SDL_Event KeyDown(SDL_Scancode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = key;
    return e;
}

TEST_F(StatesTest, EscapeHoldsTheBattleUnderThePauseScreenAndQuitEndsItAsALossAtTheResults) {
    engine.Module<wb::Input>();
    engine.Module<wb::UiNavigationInput>();
    auto& stopper = engine.CreateObject("Stopper").AddComponent<FakeStartup>();
    auto& pause = engine.CreateObject("Pause").AddComponent<PauseController>();
    pause.pauseScreen = &engine.CreateObject("Screen", &pause.GetTransform(), false);
    pause.gameState = battle;
    pause.startup.Assign(&stopper, stopper.Watch());
    Serve(pause.playerLogic);
    // The key goes up only after a frame has run, so the press is seen in that frame and the next
    // press of the same key counts as new.
    const auto press = [&](SDL_Scancode key) {
        engine.Module<wb::Input>().HandleEvent(KeyDown(key));
        Frames(1);
        SDL_Event up = KeyDown(key);
        up.type = SDL_KEYUP;
        engine.Module<wb::Input>().HandleEvent(up);
    };
    Frames(2);
    press(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(pause.Paused()) << "nothing to pause at the menu";

    // Without the flag the tutorial would hold the battle back, and Escape would have nothing to
    // pause.
    prefs.SetInt(GameState::TUTORIAL_SHOWED, 1);
    PressStart();
    ASSERT_TRUE(battle->BattleRunning());
    press(SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(pause.Paused());
    EXPECT_TRUE(pause.pauseScreen->ActiveSelf());
    // Compared for exact equality below, because a paused clock must not advance at all over 30
    // frames.
    const float heldAt = engine.Clock().time;
    Frames(30);
    EXPECT_EQ(engine.Clock().time, heldAt) << "the game's time stands still";
    pause.Resume();
    Frames(30);
    EXPECT_GT(engine.Clock().time, heldAt);
    EXPECT_FALSE(pause.pauseScreen->ActiveSelf());

    pause.OnApplicationPause(true); // the window lost the focus
    ASSERT_TRUE(pause.Paused());
    // Quitting lifts the pause and sets the loss in one call; a single frame then leads to the
    // results, without the usual delay.
    pause.QuitBattle();
    EXPECT_FALSE(pause.Paused());
    EXPECT_EQ(player->LevelResultState().Value(), LevelResultState::Lose);
    Frames(1);
    EXPECT_EQ(controller->State(), GameController::RESULTS_STATE) << "at once, not four seconds later";
    EXPECT_EQ(stopper.stops, 1) << "the battle's systems stop";
    // A search for the prefix at position 0 only, meaning "starts with"; the time itself is not
    // fixed by this test.
    EXPECT_EQ(lifeTime->text.rfind("Life time: ", 0), 0u);
}

TEST(PlayerRecords, AreKeptAcrossRunsAndOnlyBetterBattlesReplaceThem) {
    wb::test::TempFolder folder;
    {
        // The inner block closes this store before another one is opened on the same folder, so
        // the second can only know what was written to disk.
        wb::Preferences store(folder.Path());
        PlayerRecords records = PlayerRecords::Load(&store);
        const auto broken = records.Take(75, 31, 5, &store);
        // With an empty store the first battle sets all three records.
        EXPECT_TRUE(broken.time && broken.kills && broken.wave);
    }
    wb::Preferences store(folder.Path()); // the next run
    PlayerRecords records = PlayerRecords::Load(&store);
    EXPECT_EQ(records.bestTime, 75);
    EXPECT_EQ(records.mostKills, 31);
    EXPECT_EQ(records.highestWave, 5);
    // Each figure is judged on its own: 60 is below 75, 40 beats 31, and wave 5 only equals the
    // old one.
    const auto broken = records.Take(60, 40, 5, &store);
    EXPECT_FALSE(broken.time);
    EXPECT_TRUE(broken.kills);
    EXPECT_FALSE(broken.wave) << "equal is no record";
    // Take() has written to the store as well: a fresh load finds the old time kept and the new
    // kills in place.
    EXPECT_EQ(PlayerRecords::Load(&store).bestTime, 75);
    EXPECT_EQ(PlayerRecords::Load(&store).mostKills, 40);
}

} // namespace
} // namespace flowtest
