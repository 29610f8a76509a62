#pragma once
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"

namespace effects {

/// A tween of the group's alpha from what it reads when the tween starts to `to`. It leaves the
/// group alone once the group is gone.
wb::tween::Tween FadeAlpha(wb::CanvasGroup& group, float to, wb::tween::TweenSettings settings);

} // namespace effects
