#pragma once
#include "platform/scene/Component.h"
#include "platform/tween/TweenManager.h"

#include <glm/vec3.hpp>

namespace effects {

/// Tweens the local scale of `owner`'s object to `to` on the engine's tweens; the tween ends with
/// `owner`.
wb::tween::TweenHandle TweenLocalScale(wb::Component& owner, const glm::vec3& to,
                                       wb::tween::TweenSettings settings);

} // namespace effects
