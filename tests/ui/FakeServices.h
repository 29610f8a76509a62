#pragma once
#include "base/IGameData.h"
#include "platform/scene/Component.h"
#include "support/NullPlayerData.h"

#include <vector>

/// Player data whose properties a test writes directly, as a component the interface can find; every
/// ability reads 0.
class FakePlayerData : public wb::Component, public wb::test::NullPlayerData {
public:
    FakePlayerData() { abilities.clear(); }
    using NullPlayerData::life; // not the object's own
};

/// Designer tables filled by a test.
class FakeGameData : public wb::Component, public IGameData {
public:
    const std::vector<LevelData>& Levels() const override { return levels; }
    const std::vector<GunData>& Guns() const override { return guns; }
    const std::vector<EnemyData>& Enemies() const override { return enemies; }
    const std::vector<WaveData>& EnemyWaves() const override { return waves; }
    const std::vector<LevelUpData>& LevelUpSchemes() const override { return schemes; }

    std::vector<LevelData> levels;
    std::vector<GunData> guns;
    std::vector<EnemyData> enemies;
    std::vector<WaveData> waves;
    std::vector<LevelUpData> schemes;
};
