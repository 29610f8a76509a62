/*
 * Builds a hand-wired game scene for tests of the menu, battle and results states and gives them
 * helpers to drive it frame by frame. Fakes for the player, the battle factory and the UI sit on
 * one object, and the states reach them through their service fields; what the states ask for ends
 * up in counters and lists that a test reads back. The constructor prepares analytics, assets,
 * modules and preferences first and calls BuildScene last. BuildScene assigns every scene pointer
 * anew, so calling it again points the fixture at the new objects.
 */
#pragma once
#include "base/IAdsWrapper.h"
#include "base/IBattleFactory.h"
#include "base/IUISystem.h"
#include "battle/Startup.h"
#include "flow/states/GameController.h"
#include "flow/states/GameResultDetails.h"
#include "flow/states/GameResultState.h"
#include "flow/states/GameState.h"
#include "flow/states/MainMenuState.h"
#include "platform/app/FrameServices.h"
#include "platform/app/MainThreadDispatcher.h"
#include "platform/prefs/PreferencesModule.h"
#include "platform/resources/Resources.h"
#include "platform/routine/Routines.h"
#include "services/analytics/AnalyticsBackends.h"
#include "support/NullPlayerData.h"
#include "support/NullPlayerLogic.h"
#include "support/TempFolder.h"
#include "ui/TutorialControlPopup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace flowtest {

/// The hero's data and rules as the states see them; FinishBattle records `battleSeconds`.
class FakePlayer : public wb::Component, public wb::test::NullPlayerData, public wb::test::NullPlayerLogic {
public:
    void StartBattle() override { ++battlesStarted; }
    // The length goes out through `lastGameTime` at this moment, so a change to `battleSeconds`
    // made later shows only after another finish.
    void FinishBattle() override { lastGameTime.SetValue(battleSeconds); }
    void Setup() override {}

    // Set it before the battle ends; left alone, a finished battle reports 0 seconds.
    float battleSeconds = 0.0f;
    int battlesStarted = 0;
};

/// Counts its set-ups; makes nothing.
class FakeFactory : public wb::Component, public IBattleFactory {
public:
    void Setup() override { ++setups; }
    void CreateBosses() override {}
    wb::GameObject* CreateBonus(BonusType, const glm::vec3&) override { return nullptr; }
    wb::GameObject* CreateBomb(const glm::vec3&, std::shared_ptr<const PlayerGunInfo>) override {
        return nullptr;
    }
    wb::GameObject* CreateRocket(std::shared_ptr<const PlayerGunInfo>, const glm::vec3&,
                                 const glm::vec3&) override {
        return nullptr;
    }
    wb::GameObject* CreateBoomerang(std::shared_ptr<const PlayerGunInfo>, wb::Transform*) override {
        return nullptr;
    }
    wb::GameObject* CreateEnemy(wb::EcsWorld*, EnemyType, const glm::vec3&, bool) override { return nullptr; }
    void Destroy(wb::GameObject*) override {}
    wb::GameObject* CreateBulletFor(wb::EcsWorld*, const GunData&, const WeaponElements&, const glm::vec3&,
                                    const std::string&) override {
        return nullptr;
    }
    wb::GameObject* CreateBulletForBoss(wb::EcsWorld*, const EnemyData&, const glm::vec3&, const glm::vec3&,
                                        const std::string&) override {
        return nullptr;
    }
    // A default entity for any object, since this factory makes none.
    wb::EcsEntity GetEntityForObject(const wb::GameObject*) override { return {}; }

    int setups = 0;
};

/// Opens a real tutorial popup object for every id, and remembers the ids.
class FakeUI : public wb::Component, public IUISystem {
public:
    // Subscribers can attach to both events, but opening or closing a popup here does not invoke
    // them; a test that needs the event has to invoke it itself.
    PopupEvent& EventPopupOpened() override { return openedEvent; }
    PopupEvent& EventPopupClosed() override { return closedEvent; }
    wb::Transform* GetStaticPoputsRoot() const override { return nullptr; }
    // Stays empty even after OpenPopup; `opened` is the record to check.
    std::vector<BasePopup*> GetOpenedPopups() const override { return {}; }
    void SetStaticPopupsRoot(wb::Transform*) override {}
    wb::Transform* GetLayerTransform(UISystemLayer) const override { return nullptr; }
    // The other overloads end up here, dropping their parent or layer. Each call makes a new
    // object, even for an id that was opened before, and the component is a TutorialControlPopup
    // whatever the id.
    BasePopup* OpenPopup(const std::string& id, const PopupArgs&) override {
        opened.push_back(id);
        return &GetEngine().CreateObject(id).AddComponent<TutorialControlPopup>();
    }
    BasePopup* OpenPopup(const std::string& id, wb::Transform*, const PopupArgs& args) override {
        return OpenPopup(id, args);
    }
    BasePopup* OpenPopup(const std::string& id, UISystemLayer, const PopupArgs& args) override {
        return OpenPopup(id, args);
    }
    // Leaves both the popup's object and its entry in `opened` as they are.
    void ClosePopup(const std::string&, wb::GameObject*) override {}
    void CloseAllOpenedPopups() override {}
    BasePopup* OpenPopup2(const std::string& id, const PopupArgs& args) override {
        return OpenPopup(id, args);
    }

    // Ids in call order, with duplicates kept.
    std::vector<std::string> opened;

private:
    PopupEvent openedEvent;
    PopupEvent closedEvent;
};

/// An interstitial that can show or not; a show that cannot happen reports its end at the dispatcher's
/// next frame, as the real modules do.
class FakeInterstitial : public wb::Component, public IAdsModule, public IAdsWrapper<std::string> {
public:
    ShowFinishedEvent& OnAdsShowFinished() override { return finished; }
    ClickedEvent& OnAdsClicked() override { return clicked; }
    std::string Id() const override { return "interstitial"; }
    AppodealAdsType AdsType() const override { return AppodealAdsType::INTERSTITIAL; }
    void Setup() override {}
    // When `ready` is set the show counts as running and its end is left to the test, which
    // invokes `finished`. When it is not, the end is queued with false.
    bool Show() override {
        ++shows;
        if (ready)
            return true;
        // Queued and not invoked directly, so the caller has its false back before the event
        // arrives. The lambda holds `this`, so the component must still live when the dispatcher
        // runs it.
        GetEngine().Module<wb::MainThreadDispatcher>().Enqueue([this] { finished.Invoke(*this, false); });
        return false;
    }
    bool CanShowAdNow(int, const std::string&) override { return ready; }
    void Init(const std::string&) override {}
    // Plays both the wrapper and its only module: its own id gives itself, any other id gives
    // null.
    IAdsModule* GetModule(const std::string& id) override { return id == Id() ? this : nullptr; }

    bool ready = false;
    // Counts attempts, so a show that returned false is in it too.
    int shows = 0;
    ShowFinishedEvent finished;
    ClickedEvent clicked;
};

/// The three states under a game controller, their services filled by hand (no composition root),
/// analytics in memory and a preference store of their own. Scenes load from a folder with an empty
/// "game".
class StatesFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    StatesFixture() {
        GameController::ResetForTests(true);
        game = std::make_shared<MemoryAnalyticsSink>();
        platform = std::make_shared<MemoryAnalyticsSink>();
        GameAnalytics().SetSink(game);
        PlatformAnalytics().SetSink(platform);
        // An output stream does not create folders, so they must exist before the scene file is
        // written. The stream is a temporary and closes the file at the end of its statement,
        // before the assets are set.
        std::filesystem::create_directories(folder.Path() / "assets/scenes");
        std::ofstream(folder.Path() / "assets/scenes/game.json") << R"({"objects": []})";
        engine.Module<wb::Resources>().SetAssets(wb::AssetFolder(folder.Path() / "assets"));
        // The results of these calls are dropped; they are made so that the engine has the modules
        // before the scene is built.
        engine.Module<wb::Routines>();
        engine.Module<wb::MainThreadDispatcher>();
        engine.Module<wb::ReactiveModule>();
        engine.Module<wb::PreferencesModule>().Use(&prefs);
        BuildScene();
    }
    // This body runs before the engine member is destroyed, so events sent during the scene's
    // teardown no longer land in this test's records.
    ~StatesFixture() override {
        GameAnalytics().SetSink(nullptr);
        PlatformAnalytics().SetSink(std::make_shared<MemoryAnalyticsSink>());
    }

    /// The game scene as it is after every load: the services, the three states, the results' labels.
    void BuildScene() {
        wb::GameObject& services = engine.CreateObject("Startup");
        player = &services.AddComponent<FakePlayer>();
        factory = &services.AddComponent<FakeFactory>();
        ui = &services.AddComponent<FakeUI>();
        // The results screen finds the battle by its startup; this one never runs a battle.
        services.AddComponent<Startup>();
        menu = &engine.CreateObject("MainMenu").AddComponent<MainMenuState>();
        battle = &engine.CreateObject("Battle").AddComponent<GameState>();
        results = &engine.CreateObject("Results").AddComponent<GameResultState>();
        Serve(menu->playerLogic);
        Serve(battle->playerLogic);
        Serve(battle->playerData);
        Serve(results->playerLogic);
        Serve(results->playerData);
        battle->battleFactory.Assign(factory, factory->Watch());
        battle->uiSystem.Assign(ui, ui->Watch());
        // The order fixes the index: WinBlock is 0, LoseBlock is 1.
        for (const char* name : {"WinBlock", "LoseBlock"})
            results->winLoseBlocks.emplace_back(&engine.CreateObject(name, &results->GetTransform()));
        killed = &Label("Killed");
        lifeTime = &Label("LifeTime");
        lastWave = &Label("LastWave");
        results->killedValue = killed;
        results->lifeTimeValue = lifeTime;
        results->lastWaveValue = lastWave;
        controller = &engine.CreateObject("GameController").AddComponent<GameController>();
        // The list is filled after AddComponent has returned, so the controller cannot use it
        // while it is being added.
        controller->stateRoots = {menu, battle, results};
    }
    // One FakePlayer stands behind both the logic and the data fields; the interface is deduced
    // from the field. `player` must be set first.
    template <class I> void Serve(wb::Service<I>& field) { field.Assign(player, player->Watch()); }
    // Hangs the text under the results object, so `results` must already be set.
    wb::Text& Label(const std::string& name) {
        return engine.CreateObject(name, &results->GetTransform()).AddComponent<wb::Text>();
    }

    // Rounds a part of a frame up: 0.02 s runs two frames. The tolerance of 1e-4 keeps float error
    // in the summed time from adding a frame, so Run(FRAME) is one frame and Run(0) none.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += FRAME)
            engine.Frame(FRAME);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Frame(FRAME);
    }
    /// From the menu into a battle: the start button, then the switch at the next frame.
    void PressStart() {
        menu->OnPressedButtonStartLocation(0);
        Frames(2);
    }
    /// Past the tutorial into a battle that ends with `result`, and on to the results.
    void PlayToResults(LevelResultState result) {
        // Has to be stored before the battle starts, or the tutorial would stand in the way of the
        // result.
        prefs.SetInt(GameState::TUTORIAL_SHOWED, 1);
        Frames(2);
        PressStart();
        player->SetLevelResultState(result);
        // The extra 0.1 s is about six frames, enough to cover rounding in the summed frame times
        // and the switch that follows the delay.
        Run(GameState::RESULT_DELAY_SECONDS + 0.1f);
    }
    // Searches by type, and FakeUI gives every popup this type, so check `ui->opened` when the id
    // matters.
    TutorialControlPopup* Tutorial() { return engine.FindComponent<TutorialControlPopup>(); }
    /// Names of the game-analytics events, in order.
    std::vector<std::string> GameEvents() const {
        std::vector<std::string> out;
        // Ad records are told apart by their action: one with the action "show" is listed as "ad
        // show". Such a record must hold "action" as a string, or the lookup throws.
        for (const auto& r : game->records)
            out.push_back(r.kind == "ad" ? "ad " + std::get<std::string>(r.fields.at("action")) : r.name);
        return out;
    }

    // Declared first because the path of `prefs` is made from it, and so destroyed last, after
    // everything that uses files in it.
    wb::test::TempFolder folder;
    wb::Preferences prefs{folder.Path() / "prefs"};
    std::shared_ptr<MemoryAnalyticsSink> game;
    std::shared_ptr<MemoryAnalyticsSink> platform;
    // Declared after `prefs`, so it is destroyed before it: the preferences module was given a
    // plain pointer to that store.
    wb::Engine engine{9};
    // The engine owns the objects behind this and the pointers below; the fixture must not delete
    // them.
    FakePlayer* player = nullptr;
    FakeFactory* factory = nullptr;
    FakeUI* ui = nullptr;
    MainMenuState* menu = nullptr;
    GameState* battle = nullptr;
    GameResultState* results = nullptr;
    GameController* controller = nullptr;
    wb::Text* killed = nullptr;
    wb::Text* lifeTime = nullptr;
    wb::Text* lastWave = nullptr;
};

} // namespace flowtest
