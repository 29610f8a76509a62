#pragma once
#include "base/IAdsModule.h"
#include "platform/scene/Component.h"
#include "services/ads/IAdsService.h"

#include <atomic>

namespace wb {
class MainThreadDispatcher;
}

/// Base of the ad format modules: the interval between two shows on the game clock, and the reports,
/// which may come from any thread and are always raised on the main thread at the main-thread
/// dispatcher's next frame.
class AppodealAdsModuleBase : public wb::Component, public IAdsModule {
public:
    ShowFinishedEvent& OnAdsShowFinished() override { return onAdsShowFinished; }
    ClickedEvent& OnAdsClicked() override { return onAdsClicked; }
    /// Empty in the base.
    [[nodiscard]] std::string Id() const override { return {}; }
    /// −1 in the base.
    [[nodiscard]] AppodealAdsType AdsType() const override { return static_cast<AppodealAdsType>(-1); }
    void Setup() override {}
    /// Records the show's time and that the first show is over; true.
    bool Show() override;
    [[nodiscard]] bool CanShowAdNow(int adType, const std::string& placement) override;

    /// Thread-safe: raises OnAdsClicked on the main thread at the dispatcher's next frame.
    void SendClickedEvent();
    /// Thread-safe: raises OnAdsShowFinished(success) on the main thread at the dispatcher's next frame.
    void SendShowFinishedEvent(bool success);

    /// What became of the module's shows since it was made.
    struct Tally {
        /// Ads that were on screen and closed.
        int shown = 0;
        /// Shows asked for that showed nothing (interval not over, nothing loaded, the service refused).
        int refused = 0;
        int clicked = 0;
    };
    [[nodiscard]] Tally Counts() const {
        return {shownCount.load(), refusedCount.load(), clickedCount.load()};
    }

    /// Least game seconds between the starts of two shows.
    float MinimumShowAdInterval = 0.0f;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

    /// The show of the derived modules: the interval and the service, then the service's show style.
    bool ShowStyle(int showStyle, const std::string& placement);
    /// An ad of the module was on screen and is closed: the end, with `success`.
    void ReportClosed(bool success);
    /// The service could not show what was asked: the end, not shown.
    void ReportShowFailed();
    /// The derived module's registration as the service's listener for its format, or its removal.
    virtual void Listen(bool listen) { (void)listen; }
    /// The derived modules' setup: listen to the service, and let it load the format by itself.
    void ListenAndCache();
    [[nodiscard]] IAdsService& Service() const;

    /// Game time at which the last show started.
    float lastTimeShowed = 0.0f;
    bool firstShow = true;

private:
    ShowFinishedEvent onAdsShowFinished;
    ClickedEvent onAdsClicked;
    // Set on the main thread before the module can be reported to; only read afterwards.
    wb::MainThreadDispatcher* dispatcher = nullptr;
    wb::Handle<AppodealAdsModuleBase> self;
    bool listening = false;
    // Counted on whichever thread reports.
    std::atomic<int> shownCount{0};
    std::atomic<int> refusedCount{0};
    std::atomic<int> clickedCount{0};
};

/// IAdsService of the engine: the house service.
[[nodiscard]] IAdsService& AdsServiceOf(wb::Engine& engine);
