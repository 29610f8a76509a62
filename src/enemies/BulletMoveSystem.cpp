/*
 * Moves each bullet by its direction and counts down its life, destroying its object through the
 * factory at zero.
 */
#include "enemies/BulletMoveSystem.h"

#include "base/IBattleFactory.h"
#include "platform/core/Clock.h"
#include "platform/scene/Transform.h"

void BulletMoveSystem::Declare(wb::EcsInjector& inj) {
    inj.Fields(battleFactory, filterBullets, clock);
}

void BulletMoveSystem::Run() {
    const float dt = clock->deltaTime;
    for (int i : *filterBullets) {
        BulletTag& bullet = filterBullets->Get<BulletTag>(i);
        wb::Transform* tr = filterBullets->Get<MovableModelComponent>(i).Transform.Get();
        // Direction carries the speed in its length: at length 10, a frame of 0.02 s moves the
        // bullet 0.2 units.
        if (tr)
            tr->Translate(bullet.Direction * dt, wb::Space::Self);
        bullet.LifeTime -= dt;
        if (bullet.LifeTime <= 0.0f && tr && battleFactory)
            battleFactory->Destroy(&tr->Owner());
    }
}
