#pragma once
#include "base/IGameData.h"
#include "base/IPlayerData.h"
#include "platform/di/Service.h"
#include "platform/scene/Component.h"

#include <array>
#include <cstddef>
#include <map>
#include <memory>

/// The hero's state in one battle. `PlayerLogic` derives from it and holds the rules that change it.
class PlayerData : public wb::Component, public IPlayerData {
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

    float GetAbilityValue(Ability ability) const override;
    int GetAbilityLevel(Ability ability) const override;
    float WeaponDamage(GunType gunType) const override;
    std::shared_ptr<const PlayerGunInfo> GetGunData(GunType gunType) const override;
    /// Level 1, full life, no upgrades, first wave, no kills, no damage dealt; abilities at their start; the
    /// pistol alone. Experience, coins and the last battle's time stay.
    void Setup() override;

    /// Designer data; filled by the injection container.
    wb::Service<IGameData> gameData;

protected:
    void Start() override;

    Property<int> level{0};
    Property<int> experience{0};
    Property<float> life{0.0f};
    Property<int> hardCoins{0};
    Property<int> upgradeStage{0};
    Property<int> curEnemiesWave{0};
    Property<int> killedEnemies{0};
    Property<float> lastGameTime{0.0f};
    /// Damage dealt in this battle, by `GunType`.
    std::array<float, static_cast<std::size_t>(GunType::Count)> weaponDamage{};
    std::map<Ability, float> abilities;
    std::map<Ability, int> abilityLevels;
    /// Game time (s) at which the battle started.
    float battleStartTime = 0.0f;
    /// An entry may hold no gun: the pistol's, once another gun is chosen. Battle records that keep a
    /// gun share its ownership, so replacing an entry leaves them a valid gun.
    std::map<GunType, std::shared_ptr<PlayerGunInfo>> dictGuns;
};
