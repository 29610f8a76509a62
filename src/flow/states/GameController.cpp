/*
 * Starts analytics and the ad wrapper ahead of the base machine's Start, guarded by a static flag
 * that outlives each scene.
 */
#include "flow/states/GameController.h"

#include "services/ads/AppodealAdsWrapper.h"
#include "services/analytics/AnalyticsBackends.h"

void GameController::Start() {
    FirstOnceStartInit();
    BaseStateMachine::Start();
}

void GameController::FirstOnceStartInit() {
    if (!firstStartInit)
        return;
    GameAnalytics().Initialize();
    if (AppodealAdsWrapper* ads = AppodealAdsWrapper::Instance(GetEngine()))
        ads->Init();
    firstStartInit = false;
}
