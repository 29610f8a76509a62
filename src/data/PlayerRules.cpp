/*
 * Works out level gains and hit damage from plain values, without touching the hero's state.
 */
#include "data/PlayerRules.h"

#include "data/GameDataLookup.h"

#include <cmath>
#include <limits>

LevelProgress AddExperience(const IGameData& gameData, int level, int experience, int value) {
    if (level >= HighestLevel(gameData)) {
        return {level, experience + value};
    }
    int exp = experience + value;
    // With thresholds 10 and 20, level 1 and a sum of 35 give 25 at level 2, then 5 at level 3.
    for (const LevelData* record = FindLevelData(gameData, level);
         record != nullptr && exp >= record->MaxExp(); record = FindLevelData(gameData, level)) {
        exp -= record->MaxExp();
        ++level;
    }
    return {level, exp};
}

int EffectiveDamage(float armor, float damage) {
    const float effective = (1.0f - armor) * damage;
    // Written as a negation so that NaN also ends here as 0.
    if (!(effective > 0.0f)) {
        return 0;
    }
    // A float beyond the int range has no defined conversion.
    if (effective >= static_cast<float>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    // Armour 0.25 against damage 10 gives 7.5, so 7.
    return static_cast<int>(effective);
}
