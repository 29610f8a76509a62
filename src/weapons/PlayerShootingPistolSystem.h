#pragma once
#include "base/Enums.h"
#include "base/SoundId.h"
#include "platform/reactive/CompositeDisposable.h"
#include "weapons/PlayerShootingBaseSystem.h"

#include <vector>

class ISoundBase;

namespace wb {
class GameObject;
class Random;
namespace reactive {
class Scheduler;
}
} // namespace wb

/// The firearm cycle: when the recharge has run out, turn the hero toward the nearest enemy in
/// range for 0.2 s, then fire at whoever is nearest then. The recharge keeps counting during the
/// turn, so the period is the gun's `RechargeTime`. The uzi, shotgun and automatic rifle change only
/// the shot and its sound.
class PlayerShootingPistolSystem : public PlayerShootingBaseSystem {
public:
    /// Seconds of the turn toward the target.
    static constexpr float ROTATION_TO_TARGET_TIME = 0.2f;
    /// Seconds the guns hold the hero's facing after each frame of a turn.
    static constexpr float SHOOTING_CONTROL_TIME = 0.3f;
    /// Seconds until the animator's "shot" falls back to false.
    static constexpr float SHOT_FLAG_TIME = 0.25f;

    void Declare(wb::EcsInjector& inj) override;
    void Run() override;

    /// Fires at `dmgEnemies` (struck objects without an entity are skipped) aiming at `shootPos`.
    virtual void ShootingNow(const WeaponElements& weapon, const glm::vec3& shootPos,
                             const std::vector<wb::GameObject*>& dmgEnemies, MainPersAnimatorComponent mpAni);
    virtual void PlayShotSound();
    [[nodiscard]] virtual GunType GetGunType() const { return GunType::Pistol; }

protected:
    /// One shot of any firearm: the factory's effects, a hit of the gun's current power on each struck
    /// enemy, the shot sound, and "shot" on the animator for 0.25 s.
    void Shot(const WeaponElements& weapon, const glm::vec3& shootPos,
              const std::vector<wb::GameObject*>& dmgEnemies, const MainPersAnimatorComponent& mpAni);

    /// The sound `by` places after `first` in its group of variants.
    [[nodiscard]] static SoundId SoundAt(SoundId first, int by) {
        return static_cast<SoundId>(static_cast<int>(first) + by);
    }

    ISoundBase* soundBase = nullptr;
    /// Times the "shot" flag's reset and the bursts.
    wb::reactive::Scheduler* scheduler = nullptr;
    /// Picks the variants' shot and ricochet sounds.
    wb::Random* rng = nullptr;

private:
    /// Ends the turn with a shot at the enemy nearest now, if any.
    void FinishTurn(MovableModelComponent& hero, MainPersAnimatorComponent& mpAni,
                    const MainPersWeaponComponent& weapons);

    /// Seconds since the last shot cycle began.
    float timer = 0.0f;
    /// Seconds left of the turn; a turn runs while above 0.
    float topDirTimer = 0.0f;
    /// The hero's facing when the turn began (degrees).
    float topDirFrom = 0.0f;
    /// The target's bearing when the turn began (degrees).
    float topDirTo = 0.0f;
    /// Pending resets of the "shot" flag.
    wb::reactive::CompositeDisposable disposables;
    /// Reused for the one struck object of a turn's shot.
    std::vector<wb::GameObject*> oneTarget;
};
