#include "toolkit/effects/ScaleTween.h"

#include "platform/app/FrameServices.h"

namespace effects {

wb::tween::TweenHandle TweenLocalScale(wb::Component& owner, const glm::vec3& to,
                                       wb::tween::TweenSettings settings) {
    // The transform lives as long as the owner's object; the owner's watch stops the tween first.
    wb::Transform* transform = &owner.GetTransform();
    auto tween = wb::tween::Tween::To([transform] { return transform->LocalScale(); },
                                      [transform](const glm::vec3& s) { transform->SetLocalScale(s); }, to,
                                      std::move(settings));
    return owner.GetEngine().Module<wb::TweenModule>().Tweens().Play(std::move(tween), owner.Watch());
}

} // namespace effects
