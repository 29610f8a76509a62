#pragma once
#include "base/Enums.h"

#include <string>
#include <vector>

class IGameData;
class IPlayerData;

/// One line of the results' damage list.
struct WeaponDamageRow {
    GunType gunType{};
    /// The gun's title in the designer data, or its type's name when the data has none.
    std::string name;
    float damage{};
};

/// The hero's weapons that dealt damage in the battle, most damage first (ties in weapon order).
[[nodiscard]] std::vector<WeaponDamageRow> WeaponDamageRows(const IPlayerData& playerData,
                                                            const IGameData* gameData);
