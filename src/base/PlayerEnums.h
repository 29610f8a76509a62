#pragma once
#include "base/Enums.h"

/// Hero abilities raised at level-ups.
enum class Ability : int {
    /// Starts at 1.0, +0.2 per upgrade.
    Speed = 0,
    /// Share of each hit absorbed; starts at 0.0, +0.1 per upgrade.
    Armor = 1,
    /// Life restored per second; starts at 0.0, +1.0 per upgrade.
    RestoreLife = 2
};

enum class LevelResultState : int { Unknown = 0, Win = 1, Lose = 2 };

template <> struct EnumNames<Ability> {
    static constexpr std::array<std::string_view, 3> names{"Speed", "Armor", "RestoreLife"};
};
template <> struct EnumNames<LevelResultState> {
    static constexpr std::array<std::string_view, 3> names{"Unknown", "Win", "Lose"};
};

/// Kind of pickup; defined with the battle records, values Experience = 0, Coins = 1.
enum class BonusType : int;
