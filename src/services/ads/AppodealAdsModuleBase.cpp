/*
 * Holds shows back until the interval is over and the service has an ad, and carries the service's
 * reports to the main thread. Derived modules start with ListenAndCache and show through
 * ShowStyle; their listener methods end in the Report and Send methods, which count at once and
 * enqueue the event.
 */
#include "services/ads/AppodealAdsModuleBase.h"

#include "platform/app/MainThreadDispatcher.h"
#include "platform/core/Clock.h"
#include "services/ads/HouseAdsService.h"

IAdsService& AdsServiceOf(wb::Engine& engine) {
    return engine.Module<HouseAdsService>();
}

void AppodealAdsModuleBase::OnCreated() {
    dispatcher = &GetEngine().Module<wb::MainThreadDispatcher>();
    self = this;
}

void AppodealAdsModuleBase::OnDestroyed() {
    // After this no report of the service reaches the module; the dispatcher's queue drops the rest.
    if (listening)
        Listen(false);
}

IAdsService& AppodealAdsModuleBase::Service() const {
    return AdsServiceOf(GetEngine());
}

void AppodealAdsModuleBase::ListenAndCache() {
    Listen(true);
    listening = true;
    Service().SetAutoCache(AdsTypeMask(AdsType()), true);
}

bool AppodealAdsModuleBase::Show() {
    lastTimeShowed = Clock().time;
    firstShow = false;
    return true;
}

// The first show skips the interval. With an interval of 30 and a show at 100, the next may start
// from 130.
bool AppodealAdsModuleBase::CanShowAdNow(int /*adType*/, const std::string& placement) {
    const int type = AdsTypeMask(AdsType());
    return (firstShow || Clock().time - lastTimeShowed >= MinimumShowAdInterval) &&
           Service().CanShow(type, placement) && Service().IsLoaded(type);
}

bool AppodealAdsModuleBase::ShowStyle(int showStyle, const std::string& placement) {
    if (!CanShowAdNow(AdsTypeMask(AdsType()), placement)) {
        ++refusedCount;
        SendShowFinishedEvent(false);
        return false;
    }
    // Qualified on purpose: a virtual call would reach the derived Show, which calls ShowStyle
    // again without end. The interval starts here, before the service has answered.
    AppodealAdsModuleBase::Show();
    Service().Show(showStyle);
    return true;
}

void AppodealAdsModuleBase::ReportClosed(bool success) {
    ++shownCount;
    SendShowFinishedEvent(success);
}

void AppodealAdsModuleBase::ReportShowFailed() {
    ++refusedCount;
    SendShowFinishedEvent(false);
}

void AppodealAdsModuleBase::SendClickedEvent() {
    ++clickedCount;
    if (!dispatcher)
        return;
    // The job holds a handle, not `this`, as the module may be destroyed before the queue runs.
    dispatcher->Enqueue([module = self] {
        if (AppodealAdsModuleBase* m = module.Get())
            m->onAdsClicked.Invoke(*m);
    });
}

void AppodealAdsModuleBase::SendShowFinishedEvent(bool success) {
    if (!dispatcher)
        return;
    dispatcher->Enqueue([module = self, success] {
        if (AppodealAdsModuleBase* m = module.Get())
            m->onAdsShowFinished.Invoke(*m, success);
    });
}
