#pragma once
#include "base/IPlayerLogic.h"
#include "base/IStartup.h"
#include "base/IUISystem.h"
#include "flow/states/GameState.h"
#include "platform/app/ApplicationPause.h"
#include "platform/di/Service.h"
#include "platform/scene/Component.h"

/// The pause screen of a running battle: Escape, the back key or the gamepad's Start opens it (and
/// so does the program losing the focus); the game's time stands still until Resume. Quit ends the
/// battle as a loss and goes straight to the results. Lives on the battle state's object, so it only
/// listens while a battle runs.
class PauseController : public wb::Component, public wb::IApplicationPauseHandler {
public:
    void Pause();
    /// Bound to Resume (which Escape and B also press).
    void Resume();
    /// Bound to "Quit to menu".
    void QuitBattle();
    [[nodiscard]] bool Paused() const { return paused; }

    void OnApplicationPause(bool suspended) override;

    /// The screen shown over the paused battle.
    wb::Handle<wb::GameObject> pauseScreen;
    wb::Handle<GameState> gameState;
    wb::Service<IStartup> startup;
    wb::Service<IPlayerLogic> playerLogic;
    wb::Service<IUISystem> uiSystem;

protected:
    void Start() override;
    void Update() override;
    void OnDisabled() override;

private:
    void HoldTime(bool hold);

    bool paused = false;
};
