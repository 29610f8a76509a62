/*
 * Wraps each designer table in a type of its own that owns the records and hands them out
 * read-only. Separate types keep one table from being passed where another is expected, and the
 * stored order matters to lookups that go by position or take the first match.
 */
#pragma once
#include "base/EnemyData.h"
#include "base/GunData.h"
#include "base/LevelData.h"
#include "base/WaveData.h"

#include <utility>
#include <vector>

// The five designer profiles: each holds one table in the order the designer entered it.

class LevelsProfile {
public:
    // The default gives an empty table, which lets GameDataProfiles be created before any file is
    // read. The vector is taken by value and moved on, so a temporary is not copied.
    explicit LevelsProfile(std::vector<LevelData> levels = {}) : levels(std::move(levels)) {}
    const std::vector<LevelData>& Levels() const { return levels; }

private:
    std::vector<LevelData> levels;
};

class GunsProfile {
public:
    explicit GunsProfile(std::vector<GunData> guns = {}) : guns(std::move(guns)) {}
    const std::vector<GunData>& Guns() const { return guns; }

private:
    std::vector<GunData> guns;
};

class EnemiesProfile {
public:
    explicit EnemiesProfile(std::vector<EnemyData> enemies = {}) : enemies(std::move(enemies)) {}
    const std::vector<EnemyData>& Enemies() const { return enemies; }

private:
    std::vector<EnemyData> enemies;
};

// A record's position is its wave index, counted from 0 in FindWave.
class GameBalanceProfile {
public:
    explicit GameBalanceProfile(std::vector<WaveData> enemyWaves = {}) : enemyWaves(std::move(enemyWaves)) {}
    const std::vector<WaveData>& EnemyWaves() const { return enemyWaves; }

private:
    std::vector<WaveData> enemyWaves;
};

// FindLevelUpScheme steps through this table by position, so reordering it changes which scheme
// each upgrade stage gets.
class LevelUpProfile {
public:
    explicit LevelUpProfile(std::vector<LevelUpData> levelUps = {}) : levelUps(std::move(levelUps)) {}
    const std::vector<LevelUpData>& LevelUps() const { return levelUps; }

private:
    std::vector<LevelUpData> levelUps;
};
