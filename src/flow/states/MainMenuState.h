#pragma once
#include "base/IPlayerLogic.h"
#include "flow/BaseStateMachine.h"
#include "platform/di/Service.h"
#include "platform/render/Camera.h"
#include "sound/MusicWrapper.h"

/// The main menu: clears the interface camera to its background (the walking-zombie backdrop is drawn
/// by it), forgets the last battle's result and moves on to the battle from its start button.
class MainMenuState : public BaseStateMachineState {
public:
    static constexpr const char* SCREEN_EVENT = "MainMenu";
    /// Seconds the menu music takes to fade out when the menu ends.
    static constexpr float MUSIC_FADE_SECONDS = 0.5f;

    void OnStartState(IStateMachine& machine, const StateArgs& args) override;
    void OnEndState() override;
    /// Bound to the menu's start button; `locIndex` is not used.
    void OnPressedButtonStartLocation(int locIndex);

    wb::Handle<wb::Camera> uiCamera;
    /// Starts by itself with the scene.
    wb::Handle<MusicWrapper> mainmenuMusic;
    wb::Service<IPlayerLogic> playerLogic;
};
