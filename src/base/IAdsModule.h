#pragma once
#include "base/AppodealAdsType.h"
#include "platform/core/Event.h"

#include <string>

/// One ad format of the advertising wrapper (the interstitial, the rewarded video). Its two events are
/// always raised on the main thread, at the main-thread dispatcher's next frame after the service's
/// report or after a `Show()` that could not show.
class IAdsModule {
public:
    /// The end of a show: (module, shown). Also raised, with shown false, when a show could not start
    /// and when a loaded ad failed or expired.
    using ShowFinishedEvent = wb::Event<IAdsModule&, bool>;
    /// The player clicked the ad: (module).
    using ClickedEvent = wb::Event<IAdsModule&>;

    virtual ~IAdsModule() = default;

    virtual ShowFinishedEvent& OnAdsShowFinished() = 0;
    virtual ClickedEvent& OnAdsClicked() = 0;
    /// What callers ask the wrapper for ("interstitial").
    [[nodiscard]] virtual std::string Id() const = 0;
    [[nodiscard]] virtual AppodealAdsType AdsType() const = 0;
    /// Registers the module with the service; the wrapper calls it before initialising the service.
    virtual void Setup() = 0;
    /// Starts a show. False when none can start now (interval not over, nothing loaded): the end is then
    /// reported with shown false at the dispatcher's next frame, so a listener never waits for ever.
    virtual bool Show() = 0;
    /// The interval since the last show is over and the service has an ad of this format for
    /// `placement`. `adType` is not read: the module's own type counts.
    [[nodiscard]] virtual bool CanShowAdNow(int adType, const std::string& placement) = 0;
};
