/*
 * Stands in for the player's data with writable properties and two lookup maps. Code under test
 * reads through the const getters of IPlayerData, while a test sets the public fields behind them.
 * Nothing is derived: changing experience, for example, leaves level as it was.
 */
#pragma once
#include "base/IPlayerData.h"

#include <map>

namespace wb::test {

/// Hero data at a battle's start that a test changes where it cares: the properties are writable and
/// the ability values come from `abilities`.
class NullPlayerData : public IPlayerData {
public:
    template <class T> using Property = reactive::ReactiveProperty<T>;

    const View<int>& Level() const override { return level; }
    const View<int>& Experience() const override { return experience; }
    const View<float>& Life() const override { return life; }
    const View<int>& HardCoins() const override { return hardCoins; }
    const View<int>& UpgradeStage() const override { return upgradeStage; }
    const View<int>& CurEnemiesWave() const override { return curEnemiesWave; }
    const View<int>& KilledEnemies() const override { return killedEnemies; }
    const View<float>& LastGameTime() const override { return lastGameTime; }
    float GetAbilityValue(Ability ability) const override {
        // Uses find because operator[] would insert and cannot be called on a const map; an
        // ability without an entry reads as 0.
        const auto it = abilities.find(ability);
        return it == abilities.end() ? 0.0f : it->second;
    }
    int GetAbilityLevel(Ability) const override { return 0; }
    float WeaponDamage(GunType gunType) const override {
        const auto it = weaponDamage.find(gunType);
        return it == weaponDamage.end() ? 0.0f : it->second;
    }
    // There is no gun info for any type, so a caller that needs it must handle null or use a
    // derived class.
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
    // Assigning a whole new map drops these defaults, after which Speed reads 0 instead of 1.
    std::map<Ability, float> abilities{
        {Ability::Speed, 1.0f}, {Ability::Armor, 0.0f}, {Ability::RestoreLife, 0.0f}};
    std::map<GunType, float> weaponDamage;
};

} // namespace wb::test
