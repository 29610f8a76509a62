#pragma once
#include "platform/app/MainThreadDispatcher.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferencesModule.h"
#include "platform/resources/Resources.h"
#include "platform/routine/Routines.h"
#include "platform/ui/UiRegistration.h"
#include "services/ads/AdsTypesRegistration.h"
#include "services/ads/AppodealAdsModuleInterstitial.h"
#include "services/ads/AppodealAdsModuleRewardVideo.h"
#include "services/ads/AppodealAdsWrapper.h"
#include "services/ads/ConsentDialogView.h"
#include "services/ads/HouseAdView.h"
#include "services/ads/HouseAdsService.h"
#include "support/TempFolder.h"
#include "toolkit/images/ImagesTypesRegistration.h"

#include <gtest/gtest.h>

#include <memory>

/// The ad wrapper with an interstitial and a rewarded-video module over the house service, the
/// shipped ad templates, a preference store in a temporary folder, and frames of a fixed length.
class AdsFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 0.02f;

    AdsFixture() {
        wb::RegisterUiTypes();
        RegisterImagesTypes();
        RegisterAdsTypes();
        AppodealAdsWrapper::ResetForTests();
        engine.Module<wb::Resources>().SetAssets(wb::AssetFolder(WB_SOURCE_ASSETS));
        engine.Module<wb::Routines>();
        engine.Module<wb::PreferencesModule>().Use(&prefs);
        // Quick loads and closes; every test changes what it needs before Start.
        settings.appKeyAndroid = "test-key";
        settings.serviceSeconds = 0.1f;
        settings.consentAnswer = ConsentAnswer::Personalized;
        for (AdFormatSettings* f : {&settings.interstitial, &settings.rewardedVideo}) {
            f->loadSeconds = 0.1f;
            f->closeAfterSeconds = 1.0f; // the countdown runs in whole seconds
        }
    }
    ~AdsFixture() override { AppodealAdsWrapper::ResetForTests(); }

    /// Configures the service and places the wrapper, which starts its flow at once.
    AppodealAdsWrapper& Start() {
        Service().Configure(settings);
        wb::GameObject& ads = engine.CreateObject("Ads");
        interstitial = &engine.CreateObject("Interstitial", &ads.GetTransform())
                            .AddComponent<AppodealAdsModuleInterstitial>();
        interstitial->placementName = "interstitial";
        rewarded = &engine.CreateObject("RewardedVideo", &ads.GetTransform())
                        .AddComponent<AppodealAdsModuleRewardVideo>();
        rewarded->placementName = "rewarded_video";
        wrapper = &ads.AddComponent<AppodealAdsWrapper>();
        wrapper->modules = {{interstitial}, {rewarded}};
        return *wrapper;
    }

    HouseAdsService& Service() { return engine.Module<HouseAdsService>(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Frame(FRAME);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f)); }

    /// The ad on screen, or none.
    HouseAdView* View() { return engine.FindComponent<HouseAdView>(); }
    /// Waits out the ad's countdown and presses its close button.
    void CloseAd() {
        Seconds(settings.interstitial.closeAfterSeconds + 2 * FRAME);
        ASSERT_TRUE(View() && View()->CanClose());
        View()->OnPressedClose();
    }

    wb::test::TempFolder folder;
    wb::Preferences prefs{folder.Path()};
    wb::Engine engine{5};
    AdsSettings settings;
    AppodealAdsWrapper* wrapper = nullptr;
    AppodealAdsModuleInterstitial* interstitial = nullptr;
    AppodealAdsModuleRewardVideo* rewarded = nullptr;
};

/// Every end a module reports.
struct Reports {
    explicit Reports(IAdsModule& module) {
        module.OnAdsShowFinished().Add([this](IAdsModule&, bool shown) { ends.push_back(shown); });
    }
    std::vector<bool> ends;
};
