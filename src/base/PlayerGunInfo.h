#pragma once
#include "base/GunData.h"

/// One gun as the hero owns it: the designer's numbers, raised by gun level-ups. Carries no title, icon,
/// controller or template; take those from the designer record.
class PlayerGunInfo final : public GunData {
public:
    static constexpr int MAX_GUN_LEVEL = 5;

    /// Copies the record's type and numbers (through its properties); gun level 1.
    explicit PlayerGunInfo(const GunData& data);

    /// 1 to MAX_GUN_LEVEL.
    int GunLevel() const { return gunLevel; }

    float MoveSpeed() const override { return moveSpeed; }
    float DamagePower() const override { return damagePower; }
    float DamageDistance() const override { return damageDistance; }
    float DamageRadius() const override { return damageRadius; }
    float RechargeTime() const override { return rechargeTime; }

    /// Below level 5: one level up, adding DamageRadiusKoeff to the radius and DamagePowerKoeff to the power.
    void LevelUp();

private:
    int gunLevel = 1;
};
