#pragma once
#include "platform/anim/Animator.h"
#include "platform/scene/Component.h"

/// Jolts the camera through the animator under it ("controllers/CameraShake" plays its shake on the
/// trigger "CameraShakeTrigger").
class CameraShake : public wb::Component {
public:
    static constexpr const char* TRIGGER = "CameraShakeTrigger";

    CameraShake() { SetFrameSteps(0); }

    wb::Handle<wb::Animator> CamerShakeAnimator;

    void ShakeCamera();
};
