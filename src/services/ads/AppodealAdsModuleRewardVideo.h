#pragma once
#include "services/ads/AppodealAdsModuleBase.h"

/// The rewarded video: the service's rewarded-video listener. A video watched to the end reports its
/// end twice (finished, then closed).
class AppodealAdsModuleRewardVideo final : public AppodealAdsModuleBase, public IRewardedVideoAdListener {
public:
    [[nodiscard]] std::string Id() const override { return placementName; }
    [[nodiscard]] AppodealAdsType AdsType() const override { return AppodealAdsType::REWARDED_VIDEO; }
    /// Listens to the service's rewarded videos and lets it load them by itself.
    void Setup() override { ListenAndCache(); }
    bool Show() override { return ShowStyle(IAdsService::SHOW_STYLE_REWARDED_VIDEO, placementName); }

    // The service's reports (worker thread).
    void onRewardedVideoLoaded(bool /*isPrecache*/) override {}
    void onRewardedVideoFailedToLoad() override { SendShowFinishedEvent(false); }
    void onRewardedVideoShowFailed() override { ReportShowFailed(); }
    void onRewardedVideoShown() override {}
    void onRewardedVideoFinished(double /*amount*/, const std::string& /*currency*/) override {
        SendShowFinishedEvent(true);
    }
    void onRewardedVideoClosed(bool finished) override { ReportClosed(finished); }
    void onRewardedVideoExpired() override { SendShowFinishedEvent(false); }
    void onRewardedVideoClicked() override { SendClickedEvent(); }

    std::string placementName;
    /// Scene data; not read.
    int Reward = 0;

protected:
    void Listen(bool listen) override { Service().SetRewardedVideoCallbacks(listen ? this : nullptr); }
};
