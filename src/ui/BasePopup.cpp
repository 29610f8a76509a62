/*
 * Gives popups a setup that does nothing and a close that raises OnClose before destroying the
 * object.
 */
#include "ui/BasePopup.h"

#include "platform/scene/Engine.h"

void BasePopup::Setup(const PopupArgs& /*args*/) {}

void BasePopup::OnPressedClosePopup() {
    OnClose.Invoke();
    GetEngine().Destroy(Owner());
}
