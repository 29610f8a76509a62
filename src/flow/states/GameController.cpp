#include "flow/states/GameController.h"

#include "services/analytics/AnalyticsBackends.h"

void GameController::Start() {
    FirstOnceStartInit();
    BaseStateMachine::Start();
}

void GameController::FirstOnceStartInit() {
    if (!firstStartInit)
        return;
    GameAnalytics().Initialize();
    firstStartInit = false;
}
