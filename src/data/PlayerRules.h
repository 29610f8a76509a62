#pragma once
#include "base/IGameData.h"

// The arithmetic of the hero's rules, apart from the reactive state they change.

struct LevelProgress {
    int level;
    int experience;
};

/// `value` experience at `level` with `experience`: below the highest level, every threshold the sum
/// reaches raises the level, several at once if need be; at or above it the experience only grows.
LevelProgress AddExperience(const IGameData& gameData, int level, int experience, int value);

/// The life a hit takes: (1 - armor) × damage in 32-bit float, truncated toward zero. Never below 0, so
/// armour of 1 or more absorbs a hit instead of healing.
int EffectiveDamage(float armor, float damage);
