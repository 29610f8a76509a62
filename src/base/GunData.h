#pragma once
#include "base/Enums.h"

#include <string>

/// The values a gun record is built from, in record order. Asset fields are paths below assets/,
/// empty for none.
struct GunDataFields {
    GunType gunType = GunType::Pistol;
    std::string gunTitle;
    float moveSpeed = 0.0f;
    float damageDistance = 0.0f;
    float damageRadius = 0.0f;
    float damagePower = 0.0f;
    float rechargeTime = 0.0f;
    float damageRadiusKoeff = 0.0f;
    float damagePowerKoeff = 0.0f;
    std::string gunIcon;
    std::string personAnimation;
    std::string weaponPrefab;
};

/// One gun as the designer describes it. Read-only once loaded; `PlayerGunInfo` derives from it
/// and raises its numbers.
class GunData {
public:
    explicit GunData(const GunDataFields& fields);
    virtual ~GunData() = default;
    GunData(const GunData&) = default;
    GunData& operator=(const GunData&) = default;

    ::GunType GunType() const { return gunType; }
    /// Title on the gun's upgrade card.
    const std::string& GunTitle() const { return gunTitle; }
    /// Icon on the upgrade card: image path below assets/, empty for none.
    const std::string& GunIcon() const { return gunIcon; }
    /// Hero animation controller while the gun is in hand: path below assets/, empty for none.
    const std::string& PersonAnimation() const { return personAnimation; }
    /// Weapon model template: path below assets/, empty for none.
    const std::string& WeaponPrefab() const { return weaponPrefab; }

    virtual float MoveSpeed() const { return moveSpeed; }
    /// Range within which the gun picks targets (world units).
    virtual float DamageDistance() const { return damageDistance; }
    /// Blast radius of dynamite and rocket (world units).
    virtual float DamageRadius() const { return damageRadius; }
    /// Added to the blast radius at each gun level-up.
    virtual float DamageRadiusKoeff() const { return damageRadiusKoeff; }
    /// Damage of one hit.
    virtual float DamagePower() const { return damagePower; }
    /// Added to the damage at each gun level-up.
    virtual float DamagePowerKoeff() const { return damagePowerKoeff; }
    /// Seconds between two shots.
    virtual float RechargeTime() const { return rechargeTime; }

protected:
    ::GunType gunType;
    std::string gunTitle;
    float moveSpeed;
    float damageDistance;
    float damageRadius;
    float damagePower;
    float rechargeTime;
    float damageRadiusKoeff;
    float damagePowerKoeff;
    std::string gunIcon;
    std::string personAnimation;
    std::string weaponPrefab;
};
