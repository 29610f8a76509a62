#pragma once
#include "ui/BasePopup.h"

/// Steps the short notices share.
namespace notice {

/// Fills the popup's services and centres it on its layer.
void Prepare(BasePopup& popup);
/// Closes the popup after `seconds` of game time, which the level-up pause does not stop.
void CloseAfter(BasePopup& popup, float seconds);

} // namespace notice
