/*
 * Makes the hero's own copy of a designer gun, then grows its radius and power in place.
 */
#include "base/PlayerGunInfo.h"

namespace {

// Fields not assigned here keep GunDataFields' own defaults.
GunDataFields NumbersOf(const GunData& data) {
    GunDataFields f;
    f.gunType = data.GunType();
    f.damageDistance = data.DamageDistance();
    f.damagePower = data.DamagePower();
    f.damageRadius = data.DamageRadius();
    f.moveSpeed = data.MoveSpeed();
    f.rechargeTime = data.RechargeTime();
    f.damageRadiusKoeff = data.DamageRadiusKoeff();
    f.damagePowerKoeff = data.DamagePowerKoeff();
    return f;
}

} // namespace

PlayerGunInfo::PlayerGunInfo(const GunData& data) : GunData(NumbersOf(data)) {}

// From level 1 at most four raises apply: power 10 with coefficient 2 ends at 18.
void PlayerGunInfo::LevelUp() {
    if (gunLevel >= MAX_GUN_LEVEL) {
        return;
    }
    ++gunLevel;
    damageRadius += damageRadiusKoeff;
    damagePower += damagePowerKoeff;
}
