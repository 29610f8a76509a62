#pragma once
#include "ui/BasePopup.h"

/// Steps the short notices share.
namespace notice {

/// Length of a notice's fade in and out (s), when its template gives it a ShowHideCanvasGroup.
inline constexpr float FADE_SECONDS = 0.25f;

/// Fills the popup's services, centres it on its layer and starts its fade in.
void Prepare(BasePopup& popup);
/// Closes the popup after `seconds` of game time, which the level-up pause does not stop; its fade
/// out ends as it closes.
void CloseAfter(BasePopup& popup, float seconds);

} // namespace notice
