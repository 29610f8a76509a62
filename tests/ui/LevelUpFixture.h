/*
 * Builds the world in which the level-up popup is tested. The constructor registers the component
 * types, resets the services' test state, creates the canvas, the "Startup" object and the five
 * layers, then runs one frame and sets up the player rules. A test prepares its case with PlaceAds
 * or ChooseBefore, opens the popup with Open, presses a card and moves time on with Frames or
 * Seconds. What the popup did is then read back from the fakes, from the memory analytics sinks
 * and from the battle world.
 */
#pragma once
#include "FakeServices.h"
#include "TestWav.h"
#include "base/Events.h"
#include "data/DataTypesRegistration.h"
#include "data/PlayerLogic.h"
#include "flow/ContextRoot.h"
#include "platform/app/FrameServices.h"
#include "platform/app/MainThreadDispatcher.h"
#include "platform/audio/AudioSource.h"
#include "platform/ecs/EcsConversion.h"
#include "platform/ecs/EcsConversionSystem.h"
#include "platform/ecs/EcsSystems.h"
#include "platform/resources/Resources.h"
#include "platform/routine/Routines.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRegistration.h"
#include "services/ads/AdsTypesRegistration.h"
#include "services/ads/AppodealAdsModuleInterstitial.h"
#include "services/ads/AppodealAdsWrapper.h"
#include "services/ads/HouseAdView.h"
#include "services/ads/HouseAdsService.h"
#include "services/analytics/AnalyticsBackends.h"
#include "sound/MusicWrapper.h"
#include "toolkit/images/ImagesTypesRegistration.h"
#include "ui/LevelUpPopup.h"
#include "ui/UISystem.h"
#include "ui/UiGameTypesRegistration.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

/// Records the pause switches.
class FakeStartup final : public wb::Component, public IStartup {
public:
    // Keeps the calls in order, so one opening and closing must read {true, false}; a doubled or
    // missing switch shows up as well.
    void SetPause(bool pause) override { pauses.push_back(pause); }
    void SetBossMode(bool) override {}
    void MainPersIsDie() override {}
    void StopMoveOutSytem() override {}
    std::vector<bool> pauses;
};

/// Records what is played and stopped.
class FakeSound final : public wb::Component, public ISoundBase {
public:
    void PlaySound(SoundId sound, int, bool) override { played.push_back(sound); }
    void StopSound(SoundId sound, int) override { stopped.push_back(sound); }
    std::vector<SoundId> played;
    std::vector<SoundId> stopped;
};

// Each binding names the object "Startup", so the components must be added to an object of exactly
// that name, as the fixture does.
class LevelUpRoot final : public ContextRoot {
public:
    void SetupContainers() override {
        GetContainer().Bind<IUISystem, UISystem>("Startup");
        GetContainer().Bind<IGameData, FakeGameData>("Startup");
        // Both player interfaces lead to PlayerLogic. The fixture adds a single one, so what is
        // written through the rules is what a reader of the player data sees.
        GetContainer().Bind<IPlayerData, PlayerLogic>("Startup");
        GetContainer().Bind<IPlayerLogic, PlayerLogic>("Startup");
        GetContainer().Bind<IStartup, FakeStartup>("Startup");
        GetContainer().Bind<ISoundBase, FakeSound>("Startup");
    }
};

/// The shipped level-up popup over a "Startup" object with the real player rules, designer data with
/// one record per gun, a battle world for the equip messages, the house ads behind the interstitial
/// module, and analytics into memory.
class LevelUpFixture : public ::testing::Test {
protected:
    // Fifty frames make one second of test time.
    static constexpr float FRAME = 0.02f;
    static constexpr const char* POPUP = "UIPopups/LevelUpPopup";

    // The order matters: types are registered before a template can be read, and the reset comes
    // before this test's own UISystem and ad wrapper exist, so nothing is carried over from an
    // earlier test.
    LevelUpFixture() {
        wb::RegisterUiTypes();
        RegisterImagesTypes();
        RegisterAdsTypes();
        RegisterUiGameTypes();
        RegisterDataTypes();
        UISystem::ResetForTests();
        AppodealAdsWrapper::ResetForTests();
        engine.Module<wb::Resources>().SetAssets(wb::AssetFolder(WB_SOURCE_ASSETS));
        engine.Module<wb::Routines>();
        engine.Module<wb::ReactiveModule>();
        engine.Module<wb::TweenModule>();
        GameAnalytics().SetSink(gameEvents);
        PlatformAnalytics().SetSink(platformEvents);

        wb::GameObject& canvas = engine.CreateObject("Canvas");
        canvas.AddComponent<wb::Canvas>();
        canvas.AddComponent<wb::RectTransform>();
        startup = &engine.CreateObject("Startup");
        startup->AddComponent<LevelUpRoot>();
        gameData = &startup->AddComponent<FakeGameData>();
        // Walks the enum values 0 to Count - 1, so each of them gets a record titled with its enum
        // name.
        for (int t = 0; t < static_cast<int>(GunType::Count); ++t) {
            GunDataFields f;
            f.gunType = static_cast<GunType>(t);
            f.gunTitle = EnumName(f.gunType);
            gameData->guns.emplace_back(f);
        }
        // Choosing an upgrade starts the next wave, so there must be records beyond the first.
        gameData->waves.assign(12, WaveData("", 30.0f, {}));
        // The order is part of the tests: the count of upgrades chosen picks the index, 0 for
        // Player, 1 for SmallArms, 2 for AdditionalWeapon. Tests shorten the list from the back or
        // replace it before they open the popup.
        gameData->schemes = {LevelUpData(::LevelUpType::Player, false),
                             LevelUpData(::LevelUpType::SmallArms, false),
                             LevelUpData(::LevelUpType::AdditionalWeapon, false)};
        fakeStartup = &startup->AddComponent<FakeStartup>();
        sound = &startup->AddComponent<FakeSound>();
        logic = &startup->AddComponent<PlayerLogic>();
        ui = &startup->AddComponent<UISystem>();
        // The layers are appended in order, so trLayers[0] is the object "Layer1".
        for (int i = 0; i < 5; ++i) {
            wb::GameObject& layer =
                engine.CreateObject("Layer" + std::to_string(i + 1), &canvas.GetTransform());
            layer.AddComponent<wb::RectTransform>();
            ui->trLayers.emplace_back(&layer.GetTransform());
        }
        // Equip messages end up in this world. The system and the conversion module are both
        // handed over before Init.
        battle.Add(std::make_unique<wb::EcsConversionSystem>());
        battle.Register(&engine.Module<wb::EcsConversion>());
        battle.Init();
        Frames(1); // the services start and fill their fields
        // Has to follow the frame above, because Setup needs the fields which that frame fills.
        logic->Setup();
    }
    // The analytics objects are reached through free functions and not through the engine, so they
    // would go on holding this test's sinks if these were not replaced here.
    ~LevelUpFixture() override {
        GameAnalytics().SetSink(nullptr);
        PlatformAnalytics().SetSink(std::make_shared<MemoryAnalyticsSink>());
        UISystem::ResetForTests();
        AppodealAdsWrapper::ResetForTests();
    }

    /// The interstitial module over the house service; `loaded` waits until it has an ad.
    void PlaceAds(bool loaded) {
        AdsSettings s;
        s.appKeyAndroid = "test-key";
        s.consentAnswer = ConsentAnswer::Personalized;
        s.serviceSeconds = 0.05f;
        // 0.05 s runs out during the wait at the end of this method; an hour does not pass in a
        // test, so the ad stays unready.
        s.interstitial.loadSeconds = loaded ? 0.05f : 3600.0f;
        s.interstitial.closeAfterSeconds = 1.0f;
        engine.Module<HouseAdsService>().Configure(s);
        wb::GameObject& ads = engine.CreateObject("Ads");
        auto& module = engine.CreateObject("Interstitial", &ads.GetTransform())
                           .AddComponent<AppodealAdsModuleInterstitial>();
        module.placementName = "interstitial";
        ads.AddComponent<AppodealAdsWrapper>().modules = {{&module}};
        // Fifteen frames, enough for both delays of 0.05 s even when one starts after the other.
        Seconds(0.3f);
    }

    /// Raises the count of upgrades chosen to `stage`, as earlier level-ups would have.
    void ChooseBefore(int stage) {
        // Goes straight to the player rules with no popup, so the recorded pauses and LevelUpShow
        // events come from the test's own popup alone. A stage of 0 changes nothing.
        for (int i = 0; i < stage; ++i)
            logic->UpgradeLevelNow(Ability::Speed);
    }
    // The pointer is of no use once the popup has closed, which can happen inside the press. A
    // test that looks at the popup afterwards keeps a Handle to its owner.
    LevelUpPopup* Open() { return ui->OpenPopup<LevelUpPopup>(POPUP, {}); }

    /// The analytics events of `name` sent to the game-analytics service, by their fields.
    std::vector<AnalyticsFields> Events(const std::string& name) const {
        std::vector<AnalyticsFields> out;
        for (const AnalyticsRecord& r : gameEvents->records)
            if (r.name == name)
                out.push_back(r.fields);
        return out;
    }
    int AdEvents(const std::string& action) const {
        int n = 0;
        // The field is looked up before it is read, so an ad record without an action is passed
        // over and does not end the test.
        for (const AnalyticsRecord& r : gameEvents->records)
            if (r.kind == "ad" && r.fields.count("action") && ToText(r.fields.at("action")) == action)
                ++n;
        return n;
    }
    /// Equip messages now in the battle world.
    int EquipMessages() {
        return world.GetFilter<wb::EcsFilter<wb::Inc<EquipNewWeaponEvent>>>().GetEntitiesCount();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Frame(FRAME);
    }
    // Rounds to the nearest frame: 1.1 s gives 55 frames even if the float division falls just
    // short of 55.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f)); }

    wb::Engine engine{7};
    wb::EcsWorld world;
    // Built on the world, so it is declared after it. Members are destroyed in reverse order: the
    // systems go first, then the world, then the engine.
    wb::EcsSystems battle{world};
    // This pointer and those below it refer to what the constructor created in the engine; they
    // own nothing.
    wb::GameObject* startup = nullptr;
    FakeGameData* gameData = nullptr;
    FakeStartup* fakeStartup = nullptr;
    FakeSound* sound = nullptr;
    PlayerLogic* logic = nullptr;
    UISystem* ui = nullptr;
    // Created before the constructor body runs, which hands both sinks to the analytics. Shared
    // ownership keeps the records readable here.
    std::shared_ptr<MemoryAnalyticsSink> gameEvents = std::make_shared<MemoryAnalyticsSink>();
    std::shared_ptr<MemoryAnalyticsSink> platformEvents = std::make_shared<MemoryAnalyticsSink>();
};
