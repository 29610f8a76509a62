/*
 * Turns a pointer click into the button's calls.
 */
#include "platform/ui/Button.h"

#include "platform/scene/GameObject.h"

#include <string>

namespace wb {

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    // A named call may destroy this button, so clickListeners is touched only while the watch
    // reads alive.
    const LifeWatch life = Watch();
    InvokeAll(onClick, "Button \"" + Owner().Name() + "\"");
    if (life.Alive())
        clickListeners.Invoke();
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    Click();
}

} // namespace wb
