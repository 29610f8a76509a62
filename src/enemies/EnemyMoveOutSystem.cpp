/*
 * Moves enemies straight away from the hero through their transforms, hands those past the limit
 * to the factory, and asks for the system to be stopped once the filter is empty.
 */
#include "enemies/EnemyMoveOutSystem.h"

#include "base/IBattleFactory.h"
#include "base/IStartup.h"
#include "platform/core/Clock.h"
#include "platform/ecs/MapObjToEnt.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

void EnemyMoveOutSystem::Declare(wb::EcsInjector& inj) {
    inj.Fields(battleFactory, startup, filterPlayer, filterEnemies, clock, map);
}

namespace {

/// Flight speed over walking speed.
constexpr float FLIGHT_FACTOR = 2.0f * 3.0f;

} // namespace

void EnemyMoveOutSystem::Run() {
    const wb::Transform* heroTr =
        filterPlayer->IsEmpty() ? nullptr : filterPlayer->Get<MovableModelComponent>(0).Transform.Get();
    // Without a hero there is no direction to flee in, and the stop request below is not reached
    // either.
    if (!heroTr)
        return;
    const glm::vec3 heroPos = heroTr->Position();
    const float dt = clock->deltaTime;

    for (int i : *filterEnemies) {
        const MovableModelComponent& movable = filterEnemies->Get<MovableModelComponent>(i);
        wb::Transform* tr = movable.Transform.Get();
        if (!tr || !map->ContainsKey(&tr->Owner()))
            continue;
        const glm::vec3 u = glm::normalize(heroPos - tr->Position());
        // With a walking speed of 2 and a step of 0.02 s the enemy moves 6 × 0.02 × 2 = 0.24
        // units.
        tr->Translate(-u * (FLIGHT_FACTOR * dt * movable.MoveSpeed), wb::Space::World);
        if (glm::distance(heroPos, tr->Position()) > GONE_DISTANCE && battleFactory)
            battleFactory->Destroy(&tr->Owner());
    }
    if (filterEnemies->IsEmpty() && startup)
        startup->StopMoveOutSytem();
}
