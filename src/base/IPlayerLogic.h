#pragma once
#include "base/Enums.h"
#include "base/PlayerEnums.h"
#include "platform/reactive/ReactiveProperty.h"

/// The rules that change the hero's state.
class IPlayerLogic {
public:
    virtual ~IPlayerLogic() = default;

    virtual const wb::reactive::IReadOnlyReactiveProperty<::LevelResultState>& LevelResultState() const = 0;
    /// Adds the RestoreLife ability's value to life, up to 100.
    virtual void RestoreLifePerSecond() = 0;
    virtual void TakeBonus(BonusType bonusType, int value) = 0;
    /// Applies a hit through the armour; returns the new life (0 when the hero was already dead).
    virtual float DamageNow(float damage) = 0;
    virtual void LevelUpNow() = 0;
    virtual void SetLevelResultState(::LevelResultState result) = 0;
    virtual void KillEnemyNow() = 0;
    /// Adds to the damage the weapon of the type has dealt in this battle.
    virtual void AddWeaponDamage(GunType gunType, float damage) = 0;
    /// Unlocks the gun or raises its level; the first gun chosen replaces the pistol.
    virtual void UnlockGunAndLevelUp(GunType gunType) = 0;
    virtual void UpgradeLevelNow(Ability ability) = 0;
    /// Moves on to the next wave unless this is the last one.
    virtual void SetEnemiesNextWave() = 0;
    /// Takes the battle's start time. The battle state calls it where the battle starts, after the
    /// control tutorial, so that the results' "Life time" measures the battle alone.
    virtual void StartBattle() = 0;
    /// Records the battle's duration in LastGameTime.
    virtual void FinishBattle() = 0;
};
