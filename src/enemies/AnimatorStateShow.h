#pragma once
#include "platform/scene/Component.h"

#include <string>

namespace wb {
class Animator;
}

/// Shows `target` while `animator` plays `state` and has not passed `until` of it (normalized time),
/// and hides it otherwise: the fireball gathering in a boss's hand through the wind-up of a throw.
class AnimatorStateShow final : public wb::Component {
public:
    wb::Handle<wb::Animator> animator;
    std::string state;
    /// Normalized time of the state after which `target` hides again (the fireball leaves the hand).
    float until = 1.0f;
    wb::Handle<wb::GameObject> target;

protected:
    void Start() override;
    void LateUpdate() override;
};
