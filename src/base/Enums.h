#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Guns in two contiguous runs: the small arms are 1..3 and the additional weapons 4..6.
enum class GunType : int {
    Pistol = 0,
    Shotgun = 1,
    Uzi = 2,
    Automat = 3,
    Dynamite = 4,
    Rocket = 5,
    Boomerang = 6,
    Count = 7
};

enum class EnemyType : int {
    Zombie = 0,
    DogZombie = 1,
    FatZombie = 2,
    ShootZombie = 3,
    CrawlingZombie = 4,
    GhostZombie = 5,
    Boss1 = 6,
    Count = 7
};

/// Which group of offers a level-up shows.
enum class LevelUpType : int { Player = 0, SmallArms = 1, AdditionalWeapon = 2, Count = 3 };

/// Names of an enumeration whose values run from 0 without gaps; specialised per enumeration.
template <class E> struct EnumNames;

template <> struct EnumNames<GunType> {
    static constexpr std::array<std::string_view, 8> names{"Pistol",   "Shotgun", "Uzi",       "Automat",
                                                           "Dynamite", "Rocket",  "Boomerang", "Count"};
};
template <> struct EnumNames<EnemyType> {
    static constexpr std::array<std::string_view, 8> names{
        "Zombie", "DogZombie", "FatZombie", "ShootZombie", "CrawlingZombie", "GhostZombie", "Boss1", "Count"};
};
template <> struct EnumNames<LevelUpType> {
    static constexpr std::array<std::string_view, 4> names{"Player", "SmallArms", "AdditionalWeapon",
                                                           "Count"};
};

/// The value's name ("Rocket"); a value outside the enumeration reads as its number.
template <class E> std::string EnumName(E value) {
    const auto index = static_cast<std::size_t>(static_cast<int>(value));
    const auto& names = EnumNames<E>::names;
    return index < names.size() ? std::string(names[index]) : std::to_string(static_cast<int>(value));
}

/// The value of the given name, or nothing when no value has that name.
template <class E> std::optional<E> ParseEnum(std::string_view name) {
    const auto& names = EnumNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<E>(static_cast<int>(i));
        }
    }
    return std::nullopt;
}
