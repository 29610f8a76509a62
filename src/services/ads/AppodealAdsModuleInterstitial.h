#pragma once
#include "services/ads/AppodealAdsModuleBase.h"

/// The interstitial: the service's interstitial listener. Its id is its placement name ("interstitial").
class AppodealAdsModuleInterstitial final : public AppodealAdsModuleBase, public IInterstitialAdListener {
public:
    [[nodiscard]] std::string Id() const override { return placementName; }
    [[nodiscard]] AppodealAdsType AdsType() const override { return AppodealAdsType::INTERSTITIAL; }
    /// Listens to the service's interstitials and lets it load them by itself.
    void Setup() override { ListenAndCache(); }
    bool Show() override { return ShowStyle(IAdsService::SHOW_STYLE_INTERSTITIAL, placementName); }

    // The service's reports (worker thread).
    void onInterstitialLoaded(bool /*isPrecache*/) override {}
    void onInterstitialFailedToLoad() override { SendShowFinishedEvent(false); }
    void onInterstitialShowFailed() override { ReportShowFailed(); }
    void onInterstitialShown() override {}
    void onInterstitialClosed() override { ReportClosed(true); }
    void onInterstitialClicked() override { SendClickedEvent(); }
    void onInterstitialExpired() override { SendShowFinishedEvent(false); }

    std::string placementName;

protected:
    void Listen(bool listen) override { Service().SetInterstitialCallbacks(listen ? this : nullptr); }
};
