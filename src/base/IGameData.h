#pragma once
#include "base/EnemyData.h"
#include "base/GunData.h"
#include "base/LevelData.h"
#include "base/WaveData.h"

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
