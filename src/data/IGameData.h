#pragma once
#include "data/EnemyData.h"
#include "data/GunData.h"
#include "data/LevelData.h"
#include "data/WaveData.h"

#include <vector>

/// The designer tables, shared by reference in stored order. Callers never change them.
class IGameData {
public:
    virtual ~IGameData() = default;

    virtual const std::vector<LevelData>& Levels() const = 0;
    virtual const std::vector<GunData>& Guns() const = 0;
    virtual const std::vector<EnemyData>& Enemies() const = 0;
    virtual const std::vector<WaveData>& EnemyWaves() const = 0;
    virtual const std::vector<LevelUpData>& LevelUpSchemes() const = 0;
};
