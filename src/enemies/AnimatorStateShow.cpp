/*
 * Hides the target at start, then compares the animator's state and time on each late update,
 * switching the target only on a change; without an animator it stays as it was.
 */
#include "enemies/AnimatorStateShow.h"

#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

void AnimatorStateShow::Start() {
    if (wb::GameObject* shown = target.Get())
        shown->SetActive(false);
}

void AnimatorStateShow::LateUpdate() {
    wb::GameObject* shown = target.Get();
    const wb::Animator* playing = animator.Get();
    if (!shown || !playing)
        return;
    const bool show = playing->CurrentState() == state && playing->NormalizedTime() < until;
    if (shown->ActiveSelf() != show)
        shown->SetActive(show);
}
