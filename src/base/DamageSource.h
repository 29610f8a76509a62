#pragma once
#include "base/Enums.h"

/// Who dealt a hit: one of the hero's weapons, an enemy (its strike or its shot), or nobody known.
/// Held by value, so a hit stays readable after the hero's guns are replaced.
struct DamageSource {
    enum class Kind : int { Unknown = 0, Gun = 1, Enemy = 2 };

    Kind Type{Kind::Unknown};
    /// The hero's weapon when `Type` is Gun.
    ::GunType Gun{GunType::Count};
    /// The enemy's kind when `Type` is Enemy.
    ::EnemyType Enemy{EnemyType::Count};

    [[nodiscard]] static constexpr DamageSource FromGun(::GunType gun) {
        return {Kind::Gun, gun, EnemyType::Count};
    }
    [[nodiscard]] static constexpr DamageSource FromEnemy(::EnemyType enemy) {
        return {Kind::Enemy, GunType::Count, enemy};
    }
    [[nodiscard]] constexpr bool IsGun() const { return Type == Kind::Gun; }
    friend constexpr bool operator==(const DamageSource&, const DamageSource&) = default;
};
