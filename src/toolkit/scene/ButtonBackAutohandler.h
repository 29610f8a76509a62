#pragma once
#include "platform/scene/Component.h"

#include <string>

/// When a handler joins the back-key stack.
enum class ButtonBackActivateAction { Start = 0, Enable = 1 };
/// When it leaves it.
enum class ButtonBackDeactivateAction { Destroy = 0, Disable = 1 };
/// What it does with a back press.
enum class ButtonBackPressedAction {
    Enable = 0,
    Disable = 1,
    Destroy = 2,
    LoadScene = 3,
    QuitFromGame = 4,
    Nothing = 5,
    RunCustomFunc = 6
};

/// One entry of the back-key stack (ButtonBackStack): while it is the newest entry, a back press runs
/// its action. A popup or screen carries one to close with the back key.
class ButtonBackAutohandler : public wb::Component {
public:
    ButtonBackAutohandler() { SetFrameSteps(0); }

    ButtonBackActivateAction activate = ButtonBackActivateAction::Start;
    ButtonBackDeactivateAction deactivate = ButtonBackDeactivateAction::Destroy;
    ButtonBackPressedAction pressedAction = ButtonBackPressedAction::Nothing;
    /// The object to show or hide, or whose components RunCustomFunc calls.
    wb::Handle<wb::GameObject> actionParameterObj;
    /// The scene to load, or the operation RunCustomFunc calls.
    std::string actionParameterStr;

    /// Runs the action now.
    void TestActionNow();

protected:
    void Start() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
};
