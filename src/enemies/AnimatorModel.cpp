/*
 * Translates one animation request into whichever drive the model has. SetAnimation prefers the
 * animator and sets its parameters; failing that it picks a clip number and hands it to
 * PlayAnimation, which looks up the name in the model's own list. A model with neither is left
 * alone.
 */
#include "enemies/AnimatorModel.h"

#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Random.h"
#include "platform/scene/Transform.h"

namespace AnimatorModel {

namespace {

/// Clip numbers of clip-driven models: run 0, attacks 1..3, deaths 4..5.
constexpr int RUN_CLIP = 0;
constexpr int FIRST_ATTACK_CLIP = 1;
constexpr int ATTACK_CLIPS = 3;
constexpr int FIRST_DIE_CLIP = 4;
constexpr int DIE_CLIPS = 2;

// Only Idle clears "die"; Run and Attack leave it as it was, and Die leaves "attack" untouched.
void SetAnimatorParameters(wb::Animator& animator, EnemyAnimation ani, int param) {
    switch (ani) {
    case EnemyAnimation::Idle:
        animator.SetBool("move", false);
        animator.SetInteger("attack", 0);
        animator.SetInteger("die", 0);
        break;
    case EnemyAnimation::Run:
        animator.SetBool("move", true);
        animator.SetInteger("attack", 0);
        break;
    case EnemyAnimation::Attack:
        animator.SetBool("move", false);
        animator.SetInteger("attack", param);
        break;
    case EnemyAnimation::Die:
        animator.SetBool("move", false);
        animator.SetInteger("die", param);
        break;
    }
}

} // namespace

void SetLocalPosition(const AnimatorModelComponent& model, const glm::vec3& pos) {
    wb::Component* driver = model.animator.Get();
    if (!driver)
        driver = model.animation.Get();
    // Asked every frame while running: the model only moves when something else moved it.
    if (wb::Transform* tr = driver ? &driver->GetTransform() : nullptr; tr && tr->LocalPosition() != pos)
        tr->SetLocalPosition(pos);
}

void PlayAnimation(const AnimatorModelComponent& model, int index) {
    wb::ClipPlayer* clips = model.animation.Get();
    if (clips && index >= 0 && index < static_cast<int>(model.animationNames.size()))
        clips->Play(model.animationNames[static_cast<std::size_t>(index)]);
}

void SetAnimation(const AnimatorModelComponent& model, EnemyAnimation ani, int param, wb::Random& rng) {
    if (wb::Animator* animator = model.animator.Get()) {
        SetAnimatorParameters(*animator, ani, param);
        return;
    }
    if (!model.animation.Get())
        return;
    // No clip number stands for idling, so a clip-driven model told to idle just keeps its current
    // clip.
    switch (ani) {
    case EnemyAnimation::Run:
        PlayAnimation(model, RUN_CLIP);
        break;
    case EnemyAnimation::Attack:
        // The upper bound is the first clip plus the count, 1 + 3 = 4, one past the last attack
        // clip 3. A model with a shorter list plays nothing when the draw falls beyond its end.
        PlayAnimation(model, rng.Range(FIRST_ATTACK_CLIP, FIRST_ATTACK_CLIP + ATTACK_CLIPS));
        break;
    case EnemyAnimation::Die:
        PlayAnimation(model, rng.Range(FIRST_DIE_CLIP, FIRST_DIE_CLIP + DIE_CLIPS));
        break;
    case EnemyAnimation::Idle:
        break;
    }
}

} // namespace AnimatorModel
