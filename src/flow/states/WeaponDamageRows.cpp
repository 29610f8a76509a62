/*
 * Walks the gun types in enum order, keeps those with damage above zero, names each one and sorts
 * the result.
 */
#include "flow/states/WeaponDamageRows.h"

#include "base/IPlayerData.h"
#include "data/GameDataLookup.h"

#include <algorithm>

std::vector<WeaponDamageRow> WeaponDamageRows(const IPlayerData& playerData, const IGameData* gameData) {
    std::vector<WeaponDamageRow> rows;
    for (int t = 0; t < static_cast<int>(GunType::Count); ++t) {
        const auto type = static_cast<GunType>(t);
        const float damage = playerData.WeaponDamage(type);
        if (damage <= 0.0f)
            continue;
        const GunData* record = gameData ? FindGunData(*gameData, type) : nullptr;
        const bool titled = record && !record->GunTitle().empty();
        rows.push_back({type, titled ? record->GunTitle() : EnumName(type), damage});
    }
    // Stable, so equal damage keeps the enum order from the loop: damages 40, 90, 40 for types 0,
    // 1, 2 come out as 1, 0, 2.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const WeaponDamageRow& a, const WeaponDamageRow& b) { return a.damage > b.damage; });
    return rows;
}
