#include "flow/states/PauseController.h"

#include "flow/ContextRoot.h"
#include "platform/app/UiNavigationInput.h"
#include "platform/input/Input.h"
#include "platform/routine/Routines.h"
#include "toolkit/scene/ButtonBackStack.h"

void PauseController::Start() {
    MonoInjectionExtension::Inject(*this);
}

void PauseController::Update() {
    const GameState* state = gameState.Get();
    if (paused || !state || !state->BattleRunning())
        return;
    // A back press that a window's cancel button or a back-key handler (a popup on top) took is
    // theirs; only one left over pauses.
    const auto* navigation = GetEngine().FindModule<wb::UiNavigationInput>();
    const auto* backStack = GetEngine().FindModule<ButtonBackStack>();
    const bool back = backStack ? backStack->BackLeftOver() : navigation && navigation->BackUnhandled();
    const auto* input = GetEngine().FindModule<wb::Input>();
    if (back || (input && input->State().GamepadPressed(SDL_CONTROLLER_BUTTON_START)))
        Pause();
}

void PauseController::OnApplicationPause(bool suspended) {
    const GameState* state = gameState.Get();
    if (suspended && !paused && state && state->BattleRunning())
        Pause();
}

void PauseController::HoldTime(bool hold) {
    paused = hold;
    GetEngine().SetTimeScale(hold ? 0.0f : 1.0f);
    if (wb::GameObject* screen = pauseScreen.Get())
        screen->SetActive(hold);
}

void PauseController::Pause() {
    HoldTime(true);
}

void PauseController::Resume() {
    HoldTime(false);
}

void PauseController::QuitBattle() {
    HoldTime(false);
    GameState* state = gameState.Get();
    if (!state || !state->BattleRunning())
        return;
    // A level-up offer open under the pause goes too; its teardown at the end of this frame resumes
    // the battle's systems, so they are stopped once that has happened.
    if (IUISystem* ui = uiSystem.Get())
        ui->CloseAllOpenedPopups();
    const wb::Handle<PauseController> self(this);
    GetEngine().Module<wb::Routines>().CallNextFrame([self] {
        if (PauseController* pause = self.Get(); pause && pause->startup)
            pause->startup->MainPersIsDie();
    });
    if (IPlayerLogic* logic = playerLogic.Get())
        logic->SetLevelResultState(LevelResultState::Lose);
    state->ToNextState();
}

void PauseController::OnDisabled() {
    // The battle state ended (or the scene is going): time runs again.
    if (paused)
        HoldTime(false);
}
