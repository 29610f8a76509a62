/*
 * Sets the first scale on creation, then waits in a routine from Start and hands over to a tween.
 * The target and its duration are read after the wait, so changes made meanwhile still count.
 */
#include "toolkit/effects/ScaleAnimator.h"

#include "platform/routine/Routines.h"
#include "toolkit/effects/ScaleTween.h"

void ScaleAnimator::Setup(float afterTime, const glm::vec3& scale, float time) {
    scaleAfterTime = afterTime;
    toScale = scale;
    toScaleTime = time;
}

void ScaleAnimator::OnCreated() {
    GetTransform().SetLocalScale(initScale);
}

void ScaleAnimator::Start() {
    GetEngine().Module<wb::Routines>().Start(*this, Animate());
}

wb::Routine ScaleAnimator::Animate() {
    co_await wb::WaitSeconds{scaleAfterTime};
    effects::TweenLocalScale(*this, toScale, {.duration = toScaleTime, .ease = wb::tween::Ease::Linear});
}
