#pragma once
#include "base/Enums.h"
#include "base/PlayerEnums.h"
#include "base/PlayerGunInfo.h"
#include "platform/reactive/ReactiveProperty.h"

#include <memory>

/// The hero's state in one battle, for reading: reactive views and three queries.
class IPlayerData {
public:
    template <class T> using View = wb::reactive::IReadOnlyReactiveProperty<T>;

    virtual ~IPlayerData() = default;

    virtual const View<int>& Level() const = 0;
    /// Experience gathered within the current level.
    virtual const View<int>& Experience() const = 0;
    /// 0 to 100.
    virtual const View<float>& Life() const = 0;
    virtual const View<int>& HardCoins() const = 0;
    /// Upgrades chosen in this battle.
    virtual const View<int>& UpgradeStage() const = 0;
    /// Index of the current wave, from 0.
    virtual const View<int>& CurEnemiesWave() const = 0;
    virtual const View<int>& KilledEnemies() const = 0;
    /// Seconds of the last finished battle.
    virtual const View<float>& LastGameTime() const = 0;

    /// 0.0 when the ability has no value.
    virtual float GetAbilityValue(Ability ability) const = 0;
    /// Upgrades taken of the ability; 1 when it has no entry (before Setup).
    virtual int GetAbilityLevel(Ability ability) const = 0;
    /// Damage the hero's weapon of the type has dealt in this battle, counting no hit past the life it
    /// took; 0 for a weapon that dealt none.
    virtual float WeaponDamage(GunType gunType) const = 0;
    /// The hero's gun of the type, or none.
    virtual std::shared_ptr<const PlayerGunInfo> GetGunData(GunType gunType) const = 0;
    /// Puts the battle state at its start.
    virtual void Setup() = 0;
};
