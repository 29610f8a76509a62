#pragma once
#include "base/Enums.h"

#include <string>
#include <utility>
#include <vector>

/// One spawn stream of a wave.
class GenerationEnemyConfig {
public:
    GenerationEnemyConfig(::EnemyType enemyType, float genInterval)
        : enemyType(enemyType), genInterval(genInterval) {}

    ::EnemyType EnemyType() const { return enemyType; }
    /// Seconds between two enemies of this stream.
    float GenerationInverval() const { return genInterval; }

private:
    ::EnemyType enemyType;
    float genInterval;
};

/// One enemy wave. Read-only once loaded.
class WaveData {
public:
    WaveData(std::string title, float duration, std::vector<GenerationEnemyConfig> enemies)
        : title(std::move(title)), duration(duration), enemies(std::move(enemies)) {}

    const std::string& Title() const { return title; }
    /// Seconds after the wave begins at which the wave timer moves on.
    float Duration() const { return duration; }
    /// The spawn streams, one per entry.
    const std::vector<GenerationEnemyConfig>& Enemies() const { return enemies; }

private:
    std::string title;
    float duration;
    std::vector<GenerationEnemyConfig> enemies;
};
