/*
 * Supplies target search and area damage to the weapon systems derived from it. A derived Run must
 * set gunInfo first, because both searches take their range from it and find nothing without it;
 * HitEnemiesWithin and LevelFraction are given the gun as an argument instead. A hit changes no
 * health here: it is left on the enemy's entity as a BulletColliderEvent.
 */
#include "weapons/PlayerShootingBaseSystem.h"

#include "base/Events.h"
#include "base/IBattleFactory.h"
#include "base/IGameData.h"
#include "base/IPlayerData.h"
#include "base/PlayerGunInfo.h"
#include "data/GameDataLookup.h"
#include "platform/ecs/MapObjToEnt.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

#include <limits>

void PlayerShootingBaseSystem::Declare(wb::EcsInjector& inj) {
    inj.Fields(_world, clock, map, gameData, playerData, battleFactory, filterPlayer, filterEnemies);
}

wb::Transform* PlayerShootingBaseSystem::FindNearestEnemy(MovableModelComponent& hero) {
    const wb::Transform* heroTr = hero.Transform.Get();
    if (!heroTr || filterEnemies->IsEmpty() || !gunInfo)
        return nullptr;
    const glm::vec3 heroPos = heroTr->Position();
    wb::Transform* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (int i : *filterEnemies) {
        wb::Transform* enemy = filterEnemies->Get<MovableModelComponent>(i).Transform.Get();
        if (!enemy)
            continue;
        const float distance = glm::distance(enemy->Position(), heroPos);
        if (distance < nearestDistance) {
            nearest = enemy;
            nearestDistance = distance;
        }
    }
    // One range test is enough: if the nearest enemy is too far, so are the others.
    return nearestDistance > gunInfo->DamageDistance() ? nullptr : nearest;
}

glm::vec3 PlayerShootingBaseSystem::FindGroupEnemiesCenterPos(const glm::vec3& plPos) {
    glm::vec3 sum(0.0f);
    int count = 0;
    if (!gunInfo)
        return sum;
    for (int i : *filterEnemies) {
        const wb::Transform* enemy = filterEnemies->Get<MovableModelComponent>(i).Transform.Get();
        if (!enemy)
            continue;
        const glm::vec3 pos = enemy->Position();
        if (glm::distance(pos, plPos) <= gunInfo->DamageDistance()) {
            sum += pos;
            ++count;
        }
    }
    // Enemies in range at x = 2 and x = 4 give x = 3. The count test avoids dividing by zero; sum
    // is then still the origin.
    return count > 0 ? sum / static_cast<float>(count) : sum;
}

void PlayerShootingBaseSystem::HitEnemiesWithin(const glm::vec3& center, const PlayerGunInfo& gun) {
    const BulletColliderEvent hit{gun.DamagePower(), DamageSource::FromGun(gun.GunType())};
    const float radius = gun.DamageRadius();
    for (int i : *filterEnemies) {
        const wb::Transform* enemy = filterEnemies->Get<MovableModelComponent>(i).Transform.Get();
        if (!enemy || !map->ContainsKey(&enemy->Owner()))
            continue;
        // The event type is in neither list of LivingEnemiesFilter, so adding it does not change
        // the membership of the filter being walked.
        if (glm::distance(enemy->Position(), center) <= radius)
            filterEnemies->GetEntity(i).GetOrAdd<BulletColliderEvent>() = hit;
    }
}

float PlayerShootingBaseSystem::LevelFraction(const PlayerGunInfo* gun) const {
    const GunData* record = gun && gameData ? FindGunData(*gameData, gun->GunType()) : nullptr;
    const float koeff = gun ? gun->DamageRadiusKoeff() : 0.0f;
    if (!record || koeff <= 0.0f)
        return 0.0f;
    // Growth is measured in units of four radius steps: with a record radius of 2 and a step of
    // 0.5, a radius of 3 gives (3 - 2) / 2 = 0.5. The result is not clamped, and the test above
    // keeps the divisor positive.
    return (gun->DamageRadius() - record->DamageRadius()) / (4.0f * koeff);
}
