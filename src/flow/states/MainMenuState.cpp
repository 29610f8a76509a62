/*
 * Prepares the camera, the music and the player's result when the menu begins, and undoes the
 * camera and music part when it ends. The start button only asks the machine for the next state.
 */
#include "flow/states/MainMenuState.h"

#include "flow/ContextRoot.h"
#include "flow/states/ScreenMusic.h"
#include "services/analytics/CommonEvent.h"

void MainMenuState::OnStartState(IStateMachine& machine, const StateArgs& args) {
    BaseStateMachineState::OnStartState(machine, args);
    // playerLogic is registered as an injected service, so this comes before it is read below.
    MonoInjectionExtension::Inject(*this);
    UseAsScreenMusic(mainmenuMusic);
    if (wb::Camera* camera = uiCamera.Get())
        camera->SetClearMode(wb::ClearMode::SolidColor);
    if (IPlayerLogic* logic = playerLogic.Get())
        logic->SetLevelResultState(LevelResultState::Unknown);
    CommonEvent::SendScreenEvent(SCREEN_EVENT);
}

void MainMenuState::OnEndState() {
    BaseStateMachineState::OnEndState();
    if (wb::Camera* camera = uiCamera.Get())
        camera->SetClearMode(wb::ClearMode::Nothing);
    if (MusicWrapper* music = mainmenuMusic.Get())
        music->FadeVolumeTo(0.0f, MUSIC_FADE_SECONDS, false);
}

void MainMenuState::OnPressedButtonStartLocation(int /*locIndex*/) {
    ToNextState();
}
