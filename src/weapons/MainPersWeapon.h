#pragma once
#include "base/Components.h"

// The two operations of the hero's weapon record.

/// Shows the weapon model of `gunType` and hides every other one.
void SetActiveWeapon(MainPersWeaponComponent& weapons, GunType gunType);
/// A copy of the first entry for `gunType`, or an empty entry (no locators, no model) when there is none.
[[nodiscard]] WeaponElements GetForWeapon(const MainPersWeaponComponent& weapons, GunType gunType);
