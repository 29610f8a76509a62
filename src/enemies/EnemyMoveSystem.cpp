#include "enemies/EnemyMoveSystem.h"

#include "base/Events.h"
#include "base/ISoundBase.h"
#include "enemies/AnimatorModel.h"
#include "enemies/EnemySounds.h"
#include "platform/core/Clock.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Prefetch.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

#include <algorithm>

void EnemyMoveSystem::Declare(wb::EcsInjector& inj) {
    inj.Fields(soundBase, filterPlayer, filterEnemies, clock, rng);
}

namespace {

/// Chase force per unit of speed and second of step: speed × 20 at the 1/50 s step.
constexpr float CHASE_FORCE = 20.0f * 50.0f;
/// A chaser turns to the hero once it faces more than about a degree away: a smaller turn would not
/// show, and a horde is spared most of its turns.
constexpr float MIN_TURN_COS = 0.99985f;

} // namespace

void EnemyMoveSystem::Run() {
    if (filterPlayer->IsEmpty())
        return;
    const wb::Transform* heroTr = filterPlayer->Get<MovableModelComponent>(0).Transform.Get();
    if (!heroTr)
        return;
    const wb::EcsEntity hero = filterPlayer->GetEntity(0);
    const glm::vec3 heroPos = heroTr->Position();
    const float dt = clock->deltaTime;

    const int count = filterEnemies->GetEntitiesCount();
    for (int i : *filterEnemies) {
        if (i % TOUCH_RUN == 0)
            Touch(i, std::min(i + TOUCH_RUN, count));
        MovableModelComponent& movable = filterEnemies->Get<MovableModelComponent>(i);
        wb::Transform* tr = movable.Transform.Get();
        if (!tr)
            continue;
        const glm::vec3 d = heroPos - tr->Position();
        if (glm::length(d) <= STRIKE_RANGE) {
            Strike(i, hero, dt);
            continue;
        }
        // Turn about the vertical only, so a hero standing higher does not tip the enemy over.
        if (const glm::vec3 level(d.x, 0.0f, d.z); glm::dot(level, level) >= 1e-12f)
            if (glm::dot(tr->Forward(), glm::normalize(level)) < MIN_TURN_COS)
                tr->SetRotation(wb::math::LookRotation(level, wb::math::UP));
        if (wb::Rigidbody* body = filterEnemies->Get<RigidbodyComponent>(i).Rigidbody.Get())
            body->AddForce(glm::normalize(d) * (movable.MoveSpeed * CHASE_FORCE * dt));
        Chase(filterEnemies->Get<AnimatorModelComponent>(i), dt);
    }
}

void EnemyMoveSystem::Chase(AnimatorModelComponent& model, float dt) {
    // Nothing else moves the model under its root or changes its animation during a chase, so both
    // are told only when one starts: a horde's models and animators stay untouched while it runs.
    if (model.AniState != RUNNING || model.AniTimer <= 0.0f) {
        AnimatorModel::SetLocalPosition(model, glm::vec3(0.0f));
        AnimatorModel::SetAnimation(model, EnemyAnimation::Run, 0, *rng);
        model.AniState = RUNNING;
        model.AniTimer = 0.0f;
    }
    model.AniTimer += dt;
}

void EnemyMoveSystem::ForgetRun(AnimatorModelComponent& model) {
    if (model.AniState == RUNNING)
        model.AniTimer = 0.0f;
}

void EnemyMoveSystem::Touch(int begin, int end) const {
    for (int i = begin; i < end; ++i) {
        wb::TouchLine(filterEnemies->Get<MovableModelComponent>(i).Transform.Get());
        wb::TouchLine(filterEnemies->Get<RigidbodyComponent>(i).Rigidbody.Get());
    }
}

void EnemyMoveSystem::Strike(int index, const wb::EcsEntity& hero, float dt) {
    AnimatorModelComponent& model = filterEnemies->Get<AnimatorModelComponent>(index);
    switch (model.AniState) {
    case RUNNING:
        AnimatorModel::SetAnimation(model, EnemyAnimation::Attack, rng->Range(1, 3), *rng);
        model.AniState = WIND_UP;
        model.AniTimer = 0.0f;
        if (soundBase)
            PlayStrikeSound(*soundBase, filterEnemies->Get<EnemyArmyTag>(index).EnemyType);
        break;
    case WIND_UP:
        model.AniTimer += dt;
        if (model.AniTimer > STRIKE_PHASE_TIME) {
            model.AniState = RECOVERY;
            model.AniTimer = 0.0f;
            // A hit not yet settled by the damage system is replaced: the later strike counts.
            const DoDamageTag& strike = filterEnemies->Get<DoDamageTag>(index);
            hero.GetOrAdd<BulletColliderEvent>() = {strike.Damage, strike.Source};
            AnimatorModel::SetAnimation(model, EnemyAnimation::Idle, 0, *rng);
        }
        break;
    case RECOVERY:
        model.AniTimer += dt;
        if (model.AniTimer > STRIKE_PHASE_TIME) {
            model.AniState = RUNNING;
            model.AniTimer = 0.0f;
        }
        break;
    default:
        break;
    }
}
