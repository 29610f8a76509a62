#include "toolkit/scene/ButtonBackStack.h"

#include "platform/app/UiNavigationInput.h"
#include "platform/input/Input.h"
#include "toolkit/scene/ButtonBackAutohandler.h"

#include <algorithm>

ButtonBackStack::ButtonBackStack(wb::Engine& engine) : engine(engine) {
    hook = engine.AddHook(wb::Phase::Input, INPUT_ORDER, [this] { Step(); });
}

ButtonBackStack::~ButtonBackStack() {
    engine.RemoveHook(hook);
}

void ButtonBackStack::Push(ButtonBackAutohandler& handler) {
    Remove(handler);
    handlers.insert(handlers.begin(), wb::Handle<ButtonBackAutohandler>(&handler));
}

void ButtonBackStack::Remove(const ButtonBackAutohandler& handler) {
    std::erase_if(handlers, [&](const auto& h) { return h.Get() == &handler || !h; });
}

ButtonBackAutohandler* ButtonBackStack::Top() const {
    // A handler that is hidden but not yet gone lets the one below take the press.
    for (const auto& h : handlers)
        if (ButtonBackAutohandler* handler = h.Get(); handler && handler->IsActiveAndEnabled())
            return handler;
    return nullptr;
}

void ButtonBackStack::Step() {
    leftOver = false;
    const wb::Input* input = engine.FindModule<wb::Input>();
    if (!input || !input->State().BackPressed())
        return;
    // A window's cancel button that took the press leaves nothing for the stack.
    if (const auto* navigation = engine.FindModule<wb::UiNavigationInput>();
        navigation && !navigation->BackUnhandled())
        return;
    if (ButtonBackAutohandler* top = Top())
        top->TestActionNow();
    else
        leftOver = true;
}
