/*
 * Polls the input on every update and closes the popup as soon as the pointer is held, even if it
 * was already down when the popup appeared.
 */
#include "ui/TutorialControlPopup.h"

#include "platform/input/Input.h"

void TutorialControlPopup::Update() {
    const auto* input = GetEngine().FindModule<wb::Input>();
    if (input && input->State().PointerHeld())
        OnPressedClosePopup();
}
