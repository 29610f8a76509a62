#pragma once
#include "app/BattleReport.h"

#include <functional>
#include <memory>
#include <string>

namespace wb::app {

/// `--flows N`: whole games played by the bot, from the main menu through a battle and its results
/// back to the menu, N times. Each battle's report is handed out when its results show, with the
/// battle's own duration as its seconds and its own frames.
class FlowSession {
public:
    FlowSession(Engine& engine, int flows, std::function<void(const BattleReport&)> onReport);

    void RunFrame(float deltaTime);
    /// N reports were made and the game is back at the main menu.
    [[nodiscard]] bool Finished() const { return finished; }
    [[nodiscard]] int Reported() const { return reported; }

private:
    Engine& engine;
    int flows;
    std::function<void(const BattleReport&)> onReport;
    std::unique_ptr<BattleSession> battle;
    int lastState = -1;
    int reported = 0;
    bool finished = false;
};

} // namespace wb::app
