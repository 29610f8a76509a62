/*
 * Ties an object to the back-key stack: it joins at its start or whenever it is enabled, and
 * leaves when disabled or destroyed, as its settings say. The stack calls TestActionNow on its top
 * active handler, which carries out the chosen action. An action whose object or text is missing
 * does nothing.
 */
#include "toolkit/scene/ButtonBackAutohandler.h"

#include "platform/resources/Resources.h"
#include "toolkit/scene/ButtonBackStack.h"
#include "toolkit/scene/ObjectMessages.h"

#include <SDL.h>

namespace {

void QuitApplication() {
    // The runner's window ends its loop on the quit event; a headless run has no window to close.
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
}

} // namespace

void ButtonBackAutohandler::Start() {
    if (activate == ButtonBackActivateAction::Start)
        GetEngine().Module<ButtonBackStack>().Push(*this);
}

// Runs at each enabling; Push first removes an older entry, so the handler moves to the top and is
// not listed twice.
void ButtonBackAutohandler::OnEnabled() {
    if (activate == ButtonBackActivateAction::Enable)
        GetEngine().Module<ButtonBackStack>().Push(*this);
}

// With `Destroy` chosen, a disabled handler stays listed; the stack's Top passes over it until it
// is active again.
void ButtonBackAutohandler::OnDisabled() {
    if (deactivate == ButtonBackDeactivateAction::Disable)
        GetEngine().Module<ButtonBackStack>().Remove(*this);
}

void ButtonBackAutohandler::OnDestroyed() {
    // Done whatever `deactivate` says. The stack is looked up with FindModule, and having none is
    // accepted.
    if (auto* stack = GetEngine().FindModule<ButtonBackStack>())
        stack->Remove(*this);
}

void ButtonBackAutohandler::TestActionNow() {
    wb::GameObject* target = actionParameterObj.Get();
    switch (pressedAction) {
    case ButtonBackPressedAction::Enable:
        if (target)
            target->SetActive(true);
        break;
    case ButtonBackPressedAction::Disable:
        if (target)
            target->SetActive(false);
        break;
    case ButtonBackPressedAction::Destroy:
        // This destroys the handler's own object, not the one in `actionParameterObj`.
        GetEngine().Destroy(Owner());
        break;
    case ButtonBackPressedAction::LoadScene:
        if (!actionParameterStr.empty())
            GetEngine().Module<wb::Resources>().LoadScene(actionParameterStr);
        break;
    case ButtonBackPressedAction::QuitFromGame:
        QuitApplication();
        break;
    case ButtonBackPressedAction::RunCustomFunc:
        if (target && !actionParameterStr.empty())
            SendObjectMessage(*target, actionParameterStr);
        break;
    case ButtonBackPressedAction::Nothing:
        break;
    }
}
