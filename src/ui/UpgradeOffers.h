#pragma once
#include "base/Enums.h"
#include "base/PlayerEnums.h"

#include <optional>
#include <string>

/// What the cards of a level-up offer: card `index` (0 to 2) offers ability `index` for the Player
/// kind, gun type `index` + 1 for small arms and `index` + 4 for additional weapons.
namespace upgrade_offers {

inline constexpr int CARD_COUNT = 3;

/// The gun of card `index` of a gun offer; none for an ability offer.
[[nodiscard]] inline std::optional<GunType> Gun(::LevelUpType kind, int index) {
    if (kind == ::LevelUpType::SmallArms)
        return static_cast<GunType>(index + 1);
    if (kind == ::LevelUpType::AdditionalWeapon)
        return static_cast<GunType>(index + 4);
    return std::nullopt;
}

/// The ability of card `index` of an ability offer.
[[nodiscard]] inline Ability AbilityOf(int index) {
    return static_cast<Ability>(index);
}

/// "SmallArms:Uzi", "Player:Armor": what card `index` of the offer gives.
[[nodiscard]] inline std::string Name(::LevelUpType kind, int index) {
    const auto gun = Gun(kind, index);
    return EnumName(kind) + ":" + (gun ? EnumName(*gun) : EnumName(AbilityOf(index)));
}

} // namespace upgrade_offers
