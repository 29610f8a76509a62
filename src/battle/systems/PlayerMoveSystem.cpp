/*
 * Turns the stick's direction into a force on the hero's body and into the angles of his lower and
 * upper halves. The lower half gets the movement angle at each step, while `UpdateFacing` decides
 * whether the upper half may follow it. The swing's timer, start angle and shooting flag belong to
 * the system, not to the entity, so they suit a single hero.
 */
#include "battle/systems/PlayerMoveSystem.h"

#include "base/Converter.h"
#include "base/IPlayerData.h"
#include "platform/anim/Animator.h"
#include "platform/core/Clock.h"
#include "platform/physics/Rigidbody.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace {

constexpr float RAD_TO_DEG = 57.29578f;
/// Force per unit of speed and second of step: speed × 15 at the 1/50 s step.
constexpr float FORCE_FACTOR = 15.0f * 50.0f;

} // namespace

void PlayerMoveSystem::Declare(wb::EcsInjector& inj) {
    inj.Fields(filter, playerData, clock);
}

float PlayerMoveSystem::SpeedFactor() const {
    // Before the player data's setup the ability has no value yet: the hero walks at his own speed.
    const float ability = playerData->GetAbilityValue(Ability::Speed);
    return ability > 0.0f ? ability : 1.0f;
}

void PlayerMoveSystem::Run() {
    const float dt = clock->deltaTime;
    const float factor = SpeedFactor();
    for (int i : *filter) {
        const glm::vec3 d = filter->Get<InputEventComponent>(i).Direction;
        const float speed = filter->Get<MovableModelComponent>(i).MoveSpeed * factor;
        MainPersAnimatorComponent& animator = filter->Get<MainPersAnimatorComponent>(i);
        MainPersWeaponComponent& weapon = filter->Get<MainPersWeaponComponent>(i);

        // The stick's vertical axis drives world z.
        if (wb::Rigidbody* body = filter->Get<RigidbodyComponent>(i).Rigidbody.Get())
            body->AddForce(glm::vec3(speed * d.x, 0.0f, speed * d.y) * (FORCE_FACTOR * dt));

        // A centred stick gives angle 0 here, so `moving` has to tell it apart from a push to the
        // right.
        const float moveAngle = std::atan2(d.y, d.x) * RAD_TO_DEG;
        const bool moving = glm::length(d) > 0.0f;
        animator.SetBottomDir(moveAngle, moving);
        // Puts the model back on its parent's origin, so it cannot drift away from the body.
        if (wb::Animator* model = animator.animator.Get())
            model->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        if (moving)
            UpdateFacing(animator, weapon, moveAngle, dt);
    }
}

void PlayerMoveSystem::UpdateFacing(MainPersAnimatorComponent& animator, MainPersWeaponComponent& weapon,
                                    float moveAngle, float dt) {
    // Remembers that the guns held the facing, so that the first step after they let go can start
    // the swing exactly once.
    if (weapon.ShootingControlTimer > 0.0f && !lastStateIsShooting)
        lastStateIsShooting = true;
    weapon.ShootingControlTimer -= dt;
    if (weapon.ShootingControlTimer > 0.0f)
        return;
    if (lastStateIsShooting) {
        topDirTimer = TOP_DIR_BLEND_TIME;
        topDirFrom = animator.TopDir;
        lastStateIsShooting = false;
    }
    if (topDirTimer > 0.0f) {
        // The factor 2 is 1 / `TOP_DIR_BLEND_TIME`, so the two must change together: with 0.5 s
        // left `k` is 0, with 0.25 s left it is 0.5.
        const float k = (TOP_DIR_BLEND_TIME - topDirTimer) * 2.0f;
        animator.SetTopDirNow(Converter::GetNearestAngle(topDirFrom, moveAngle, k));
        topDirTimer -= dt;
    } else {
        animator.SetTopDirNow(moveAngle);
    }
}
