#pragma once
#include "weapons/PlayerShootingPistolSystem.h"

/// Strikes every enemy in a 60° cone centred on the target, within the gun's range.
class PlayerShootingShotgunSystem final : public PlayerShootingPistolSystem {
public:
    /// Half the cone's width (degrees).
    static constexpr float CONE_HALF_ANGLE = 30.0f;
    /// A ricochet follows the shot when a draw in 0..99 is above this.
    static constexpr int RICOCHET_ABOVE = 50;

    void ShootingNow(const WeaponElements& weapon, const glm::vec3& shootPos,
                     const std::vector<wb::GameObject*>& dmgEnemies,
                     MainPersAnimatorComponent mpAni) override;
    void PlayShotSound() override;
    [[nodiscard]] GunType GetGunType() const override { return GunType::Shotgun; }

    /// The enemies of the cone from `fromPos` toward `toPos` within `dist`, in filter order, into `out`.
    void CollectCone(const glm::vec3& fromPos, const glm::vec3& toPos, float dist,
                     std::vector<wb::GameObject*>& out);

private:
    /// Reused for the cone's enemies.
    std::vector<wb::GameObject*> cone;
};
