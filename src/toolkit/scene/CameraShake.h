#pragma once
#include "platform/anim/Animator.h"
#include "platform/scene/Component.h"

#include <string>

/// Jolts the camera through the animator under it ("controllers/CameraShake" plays its shake on the
/// trigger "CameraShakeTrigger"), unless the player switched shakes off.
class CameraShake : public wb::Component {
public:
    static constexpr const char* TRIGGER = "CameraShakeTrigger";

    CameraShake() { SetFrameSteps(0); }

    wb::Handle<wb::Animator> CamerShakeAnimator;
    /// The preference that switches shakes off when it is 0 (on while unset); empty: always shake.
    std::string preferenceKey;

    void ShakeCamera();
};
