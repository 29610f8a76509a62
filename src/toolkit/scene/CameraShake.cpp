#include "toolkit/scene/CameraShake.h"

void CameraShake::ShakeCamera() {
    if (wb::Animator* animator = CamerShakeAnimator.Get())
        animator->SetTrigger(TRIGGER);
}
