#pragma once
#include "base/IGameData.h"
#include "base/IPlayerData.h"
#include "platform/scene/Component.h"

#include <vector>

/// Player data whose properties a test writes directly.
class FakePlayerData : public wb::Component, public IPlayerData {
public:
    template <class T> using Property = wb::reactive::ReactiveProperty<T>;

    const View<int>& Level() const override { return level; }
    const View<int>& Experience() const override { return experience; }
    const View<float>& Life() const override { return life; }
    const View<int>& HardCoins() const override { return hardCoins; }
    const View<int>& UpgradeStage() const override { return upgradeStage; }
    const View<int>& CurEnemiesWave() const override { return curEnemiesWave; }
    const View<int>& KilledEnemies() const override { return killedEnemies; }
    const View<float>& LastGameTime() const override { return lastGameTime; }
    float GetAbilityValue(Ability) const override { return 0.0f; }
    float WeaponDamage(GunType) const override { return 0.0f; }
    int GetAbilityLevel(Ability) const override { return 0; }
    std::shared_ptr<const PlayerGunInfo> GetGunData(GunType) const override { return nullptr; }
    void Setup() override {}

    Property<int> level{1};
    Property<int> experience{0};
    Property<float> life{100.0f};
    Property<int> hardCoins{0};
    Property<int> upgradeStage{0};
    Property<int> curEnemiesWave{0};
    Property<int> killedEnemies{0};
    Property<float> lastGameTime{0.0f};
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
