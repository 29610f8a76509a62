/*
 * Replaces the pistol's single target with a cone of them. ShootingNow takes the aim point found
 * at the turn's end, gathers the enemies around that direction and passes them to the inherited
 * Shot, which calls back PlayShotSound once. Bearings are measured in the ground plane, so height
 * counts only toward the distance.
 */
#include "weapons/PlayerShootingShotgunSystem.h"

#include "base/ISoundBase.h"
#include "base/PlayerGunInfo.h"
#include "platform/core/Random.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace {

constexpr float RAD_TO_DEG = 57.29578f;

float Bearing(const glm::vec3& from, const glm::vec3& to) {
    return std::atan2(to.z - from.z, to.x - from.x) * RAD_TO_DEG;
}

/// Difference of two bearings the short way round, in [0, 180].
float AngleBetween(float a, float b) {
    // Bearings of 170 and -170 differ by 340, which the next line folds to 20.
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180.0f ? 360.0f - d : d;
}

} // namespace

// The enemy list passed in is ignored, because the cone is collected anew around the aim point.
void PlayerShootingShotgunSystem::ShootingNow(const WeaponElements& weapon, const glm::vec3& shootPos,
                                              const std::vector<wb::GameObject*>& /*dmgEnemies*/,
                                              MainPersAnimatorComponent mpAni) {
    const wb::Transform* hero =
        filterPlayer->IsEmpty() ? nullptr : filterPlayer->Get<MovableModelComponent>(0).Transform.Get();
    if (!hero || !gunInfo)
        return;
    CollectCone(hero->Position(), shootPos, gunInfo->DamageDistance(), cone);
    Shot(weapon, shootPos, cone, mpAni);
}

void PlayerShootingShotgunSystem::CollectCone(const glm::vec3& fromPos, const glm::vec3& toPos, float dist,
                                              std::vector<wb::GameObject*>& out) {
    out.clear();
    const float targetBearing = Bearing(fromPos, toPos);
    for (int i : *filterEnemies) {
        wb::Transform* enemy = filterEnemies->Get<MovableModelComponent>(i).Transform.Get();
        if (!enemy)
            continue;
        const glm::vec3 pos = enemy->Position();
        // Both limits are inclusive. With the target at 170 degrees, an enemy at -165 is 25 away
        // and is struck.
        if (glm::distance(pos, fromPos) <= dist &&
            AngleBetween(Bearing(fromPos, pos), targetBearing) <= CONE_HALF_ANGLE)
            out.push_back(&enemy->Owner());
    }
}

void PlayerShootingShotgunSystem::PlayShotSound() {
    soundBase->PlaySound(SoundAt(SoundId::ShotgunShot1, rng->Range(0, 3)), 1, true);
    // Draws 51 to 99 pass, 49 in 100.
    if (rng->Range(0, 100) > RICOCHET_ABOVE)
        soundBase->PlaySound(SoundAt(SoundId::Rikoshet1, rng->Range(0, 3)), 1, true);
}
