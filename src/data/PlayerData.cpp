/*
 * Holds the reset and the tolerant reads of the hero's battle state. Reads of an ability, weapon
 * or gun without an entry give a default instead of adding one, so they are fit for const access.
 */
#include "data/PlayerData.h"

#include "base/Constants.h"
#include "data/GameDataLookup.h"
#include "flow/ContextRoot.h"

float PlayerData::GetAbilityValue(Ability ability) const {
    const auto it = abilities.find(ability);
    return it == abilities.end() ? 0.0f : it->second;
}

int PlayerData::GetAbilityLevel(Ability ability) const {
    const auto it = abilityLevels.find(ability);
    return it == abilityLevels.end() ? 1 : it->second;
}

float PlayerData::WeaponDamage(GunType gunType) const {
    // A value outside the enum's range, even a negative one, becomes an index past the array and
    // reads as 0.
    const auto index = static_cast<std::size_t>(gunType);
    return index < weaponDamage.size() ? weaponDamage[index] : 0.0f;
}

std::shared_ptr<const PlayerGunInfo> PlayerData::GetGunData(GunType gunType) const {
    const auto it = dictGuns.find(gunType);
    return it == dictGuns.end() ? nullptr : it->second;
}

void PlayerData::Setup() {
    level.SetValue(1);
    life.SetValue(Constants::PLAYER_MAX_LIFE_VALUE);
    upgradeStage.SetValue(0);
    curEnemiesWave.SetValue(0);
    killedEnemies.SetValue(0);
    weaponDamage.fill(0.0f);

    abilityLevels[Ability::Speed] = 0;
    abilities[Ability::Speed] = 1.0f;
    abilityLevels[Ability::Armor] = 0;
    abilities[Ability::Armor] = 0.0f;
    abilityLevels[Ability::RestoreLife] = 0;
    abilities[Ability::RestoreLife] = 0.0f;

    // `gameData` must be filled before this runs for the pistol to be found. Without a record the
    // entry still exists but holds null, which GetGunData returns just as for a gun never owned.
    const GunData* pistol = gameData ? FindGunData(*gameData.Get(), GunType::Pistol) : nullptr;
    dictGuns[GunType::Pistol] = pistol != nullptr ? std::make_shared<PlayerGunInfo>(*pistol) : nullptr;
}

void PlayerData::Start() {
    MonoInjectionExtension::Inject(*this);
}
