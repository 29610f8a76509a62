/*
 * Ties string names to the fields and operations of the advertising components in the global type
 * registry, so that data can fill the fields and call the operations by name. The field names
 * repeat the members' spelling letter by letter, odd ones included, because data finds a field by
 * this string. Operation names come from the constants of each class.
 */
#include "services/ads/AdsTypesRegistration.h"

#include "platform/serialize/TypeRegistry.h"
#include "services/ads/AppodealAdsAutoShower.h"
#include "services/ads/AppodealAdsModuleInterstitial.h"
#include "services/ads/AppodealAdsModuleRewardVideo.h"
#include "services/ads/AppodealAdsWrapper.h"
#include "services/ads/ConsentDialogView.h"
#include "services/ads/HouseAdView.h"

void RegisterAdsTypes() {
    auto& registry = wb::TypeRegistry::Global();
    // A plain struct, not a component: the entry type of the wrapper's `modules` list. Its handle
    // takes a component of any type; whether that is an ad module is decided only in Result().
    registry.Struct<IAdsModuleContainer>("IAdsModuleContainer").Field("module", &IAdsModuleContainer::module);
    registry.Component<AppodealAdsWrapper>("AppodealAdsWrapper")
        .Field("appKeyAndroid", &AppodealAdsWrapper::appKeyAndroid)
        .Field("appKeyIOS", &AppodealAdsWrapper::appKeyIOS)
        .Field("modules", &AppodealAdsWrapper::modules)
        .Field("enableDegugLogs", &AppodealAdsWrapper::enableDegugLogs);
    registry.Component<AppodealAdsModuleBase>("AppodealAdsModuleBase")
        .Field("MinimumShowAdInterval", &AppodealAdsModuleBase::MinimumShowAdInterval);
    // The interval is registered once, on the base; both format modules take it over through Base.
    registry.Component<AppodealAdsModuleInterstitial>("AppodealAdsModuleInterstitial")
        .Base<AppodealAdsModuleBase>()
        .Field("placementName", &AppodealAdsModuleInterstitial::placementName);
    registry.Component<AppodealAdsModuleRewardVideo>("AppodealAdsModuleRewardVideo")
        .Base<AppodealAdsModuleBase>()
        .Field("placementName", &AppodealAdsModuleRewardVideo::placementName)
        .Field("Reward", &AppodealAdsModuleRewardVideo::Reward);
    registry.Component<_AppodealAdsAutoShower>("_AppodealAdsAutoShower")
        .Field("ShowAfterTime", &_AppodealAdsAutoShower::ShowAfterTime)
        .Field("memberedScene", &_AppodealAdsAutoShower::memberedScene)
        .Operation(_AppodealAdsAutoShower::TRY_OPERATION, &_AppodealAdsAutoShower::TryShowAndLoadScene);
    registry.Component<HouseAdView>("HouseAdView")
        .Field("countdownText", &HouseAdView::countdownText)
        .Field("countdownFormat", &HouseAdView::countdownFormat)
        .Field("closeButton", &HouseAdView::closeButton)
        .Field("progress", &HouseAdView::progress)
        .Operation(HouseAdView::CLOSE_OPERATION, &HouseAdView::OnPressedClose)
        .Operation(HouseAdView::AD_OPERATION, &HouseAdView::OnPressedAd);
    // `onAnswer` has no entry: it is a function that code sets, not data.
    registry.Component<ConsentDialogView>("ConsentDialogView")
        .Operation(ConsentDialogView::PERSONALIZED_OPERATION, &ConsentDialogView::OnPressedPersonalized)
        .Operation(ConsentDialogView::NON_PERSONALIZED_OPERATION,
                   &ConsentDialogView::OnPressedNonPersonalized);
}
