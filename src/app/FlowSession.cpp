/*
 * Runs whole games in a row and hands a report to the callback each time the controller enters its
 * results state. One BattleSession covers each game: it is made on demand and dropped on the
 * return to the menu.
 */
#include "app/FlowSession.h"

#include "base/IPlayerData.h"
#include "flow/states/GameController.h"

namespace wb::app {

FlowSession::FlowSession(Engine& e, int n, std::function<void(const BattleReport&)> report)
    : engine(e), flows(n), onReport(std::move(report)) {}

void FlowSession::RunFrame(float deltaTime) {
    if (!battle)
        battle = std::make_unique<BattleSession>(engine);
    battle->RunFrame(deltaTime);
    const auto* controller = engine.FindComponent<GameController>();
    const int state = controller ? controller->State() : -1;
    // Acting only on a change of state gives one report per visit to the results, however many
    // frames they stay up.
    if (state == lastState)
        return;
    lastState = state;
    if (state == GameController::RESULTS_STATE) {
        BattleReport report = battle->Report();
        if (const auto* data = engine.FindComponent<IPlayerData>())
            report.seconds = data->LastGameTime().Value();
        ++reported;
        onReport(report);
    } else if (state == GameController::MAIN_MENU_STATE && reported > 0) {
        // Back at the menu of a new game scene: the next flow's frames start here.
        battle.reset();
        finished = reported >= flows;
    }
}

} // namespace wb::app
