#pragma once
#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiCall.h"

#include <vector>

namespace wb {

/// A control that acts when clicked: its calls by name (from the scene data), then its listeners (code).
class Button : public Selectable, public IPointerClickHandler {
public:
    /// Operations called on click, in order.
    std::vector<UiCall> onClick;
    /// Escape, the back key and the gamepad's B click it (a window's Back, Close or Resume).
    bool cancel = false;

    /// Listeners added by code, called after the calls by name.
    [[nodiscard]] Event<>& ClickListeners() { return clickListeners; }
    /// Acts as a click does, when interactable.
    void Click();

    void OnPointerClick(const PointerEvent& event) override;

private:
    Event<> clickListeners;
};

} // namespace wb
