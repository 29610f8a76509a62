#pragma once
#include "flow/BaseStateMachine.h"

/// The game's top-level state machine (main menu, battle, results). At the first start of the program
/// run it also starts the outside services: analytics and the advertising wrapper.
class GameController : public BaseStateMachine {
public:
    /// Indexes of the states in the game scene.
    static constexpr int MAIN_MENU_STATE = 0;
    static constexpr int BATTLE_STATE = 1;
    static constexpr int RESULTS_STATE = 2;

    /// As at program start (the outside services not started yet), or as after the first start when
    /// `started`; for tests that run many engines in one process.
    static void ResetForTests(bool started = false) { firstStartInit = !started; }

protected:
    void Start() override;

private:
    /// Starts analytics and advertising once per program run: the game scene is loaded again for
    /// every new battle.
    void FirstOnceStartInit();

    static inline bool firstStartInit = true;
};
