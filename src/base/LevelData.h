#pragma once
#include "base/Enums.h"

/// Experience needed within one player level.
class LevelData {
public:
    LevelData(int level, int maxExp) : level(level), maxExp(maxExp) {}

    /// The player level this record describes (1 is the first).
    int Level() const { return level; }
    /// Experience needed, within this level, to reach the next one.
    int MaxExp() const { return maxExp; }

private:
    int level;
    int maxExp;
};

/// One step of the cycle of level-up offers.
class LevelUpData {
public:
    LevelUpData(::LevelUpType levelUpType, bool enemiesWaveStep)
        : levelUpType(levelUpType), enemiesWaveStep(enemiesWaveStep) {}

    ::LevelUpType LevelUpType() const { return levelUpType; }
    bool EnemiesWaveStep() const { return enemiesWaveStep; }

private:
    ::LevelUpType levelUpType;
    bool enemiesWaveStep;
};
