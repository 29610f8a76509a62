/*
 * Builds a gun record by copying each designer value unchanged; no range is checked here, so bad
 * numbers reach the getters as they are.
 */
#include "base/GunData.h"

GunData::GunData(const GunDataFields& fields)
    : gunType(fields.gunType), gunTitle(fields.gunTitle), moveSpeed(fields.moveSpeed),
      damageDistance(fields.damageDistance), damageRadius(fields.damageRadius),
      damagePower(fields.damagePower), rechargeTime(fields.rechargeTime),
      damageRadiusKoeff(fields.damageRadiusKoeff), damagePowerKoeff(fields.damagePowerKoeff),
      gunIcon(fields.gunIcon), personAnimation(fields.personAnimation), weaponPrefab(fields.weaponPrefab) {}
