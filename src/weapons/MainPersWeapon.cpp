/*
 * Both operations walk the hero's weapon entries and compare gun types.
 */
#include "weapons/MainPersWeapon.h"

#include "platform/scene/GameObject.h"

void SetActiveWeapon(MainPersWeaponComponent& weapons, GunType gunType) {
    // Entries sharing the gun type are all shown; a type without an entry leaves every listed
    // model hidden.
    for (const WeaponElements& entry : weapons.WeaponElements)
        if (wb::GameObject* model = entry.weaponObj.Get())
            model->SetActive(entry.GunType == gunType);
}

WeaponElements GetForWeapon(const MainPersWeaponComponent& weapons, GunType gunType) {
    for (const WeaponElements& entry : weapons.WeaponElements)
        if (entry.GunType == gunType)
            return entry;
    return {};
}
