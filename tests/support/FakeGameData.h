/*
 * Serves hand-filled vectors through the read-only IGameData interface. The getters return
 * references to the vectors themselves, so code under test sees later edits, and growing a vector
 * can invalidate element references that were taken earlier.
 */
#pragma once
#include "base/IGameData.h"

#include <vector>

namespace wb::test {

/// Designer data that a test fills in by hand.
class FakeGameData final : public IGameData {
public:
    std::vector<LevelData> levels;
    std::vector<GunData> guns;
    std::vector<EnemyData> enemies;
    std::vector<WaveData> waves;
    std::vector<LevelUpData> schemes;

    const std::vector<LevelData>& Levels() const override { return levels; }
    const std::vector<GunData>& Guns() const override { return guns; }
    const std::vector<EnemyData>& Enemies() const override { return enemies; }
    const std::vector<WaveData>& EnemyWaves() const override { return waves; }
    const std::vector<LevelUpData>& LevelUpSchemes() const override { return schemes; }
};

} // namespace wb::test
