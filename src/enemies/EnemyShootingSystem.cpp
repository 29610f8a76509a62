#include "enemies/EnemyShootingSystem.h"

#include "base/IBattleFactory.h"
#include "base/Providers.h"
#include "data/GameDataLookup.h"
#include "enemies/EnemyMoveSystem.h"
#include "platform/core/Clock.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

void EnemyShootingSystem::Declare(wb::EcsInjector& inj) {
    inj.Fields(_world, gameData, battleFactory, filterPlayer, filterShooters, clock);
}

void EnemyShootingSystem::Run() {
    const wb::Transform* heroTr =
        filterPlayer->IsEmpty() ? nullptr : filterPlayer->Get<MovableModelComponent>(0).Transform.Get();
    const float dt = clock->deltaTime;
    for (int i : *filterShooters) {
        EnemyShooterArmyTag& shooter = filterShooters->Get<EnemyShooterArmyTag>(i);
        shooter.LastShootingTime -= dt;
        if (shooter.LastShootingTime > 0.0f)
            continue;
        shooter.LastShootingTime += shooter.ShootingInverval;
        if (heroTr)
            Shoot(i, heroTr->Position());
    }
}

void EnemyShootingSystem::Shoot(int index, const glm::vec3& heroPos) {
    const wb::Transform* tr = filterShooters->Get<MovableModelComponent>(index).Transform.Get();
    if (!tr || !battleFactory || !gameData)
        return;
    const glm::vec3 toHero = heroPos - tr->Position();
    const float dist = glm::length(glm::vec3(toHero.x, 0.0f, toHero.z));
    // Within strike range the shooter strikes instead; a fireball born at the hero could not be dodged.
    if (dist <= EnemyMoveSystem::STRIKE_RANGE || dist > SHOT_RANGE)
        return;
    const EnemyData* data = FindEnemyData(*gameData, filterShooters->Get<EnemyArmyTag>(index).EnemyType);
    if (!data)
        return;

    const glm::vec3 ahead = glm::vec3(toHero.x, 0.0f, toHero.z) / dist;
    const glm::vec3 from = glm::vec3(tr->Position().x, SHOT_HEIGHT, tr->Position().z) + ahead * 0.6f;
    const glm::vec3 to(heroPos.x, SHOT_HEIGHT, heroPos.z);
    wb::GameObject* fireball = battleFactory->CreateBulletForBoss(_world, *data, from, to, SHOT_TARGET_TAG);
    if (!fireball)
        return;
    // The boss's throw is a hard push; this one glides at a steady, dodgeable pace instead. The
    // provider is read when the fireball is converted, after this call.
    if (wb::Rigidbody* body = fireball->GetComponent<wb::Rigidbody>())
        body->SetKinematic(true);
    if (BulletTagProvider* bullet = fireball->GetComponent<BulletTagProvider>())
        bullet->value.Direction = ahead * SHOT_SPEED;
}
