#pragma once
#include "data/IPlayerLogic.h"

/// Counts the regeneration ticks; the other rules do nothing.
class FakePlayerLogic final : public IPlayerLogic {
public:
    int restores = 0;

    const wb::reactive::IReadOnlyReactiveProperty<::LevelResultState>& LevelResultState() const override {
        return result;
    }
    void RestoreLifePerSecond() override { ++restores; }
    void TakeBonus(BonusType, int) override {}
    float DamageNow(float) override { return 0.0f; }
    void LevelUpNow() override {}
    void SetLevelResultState(::LevelResultState) override {}
    void KillEnemyNow() override {}
    void UnlockGunAndLevelUp(GunType) override {}
    void UpgradeLevelNow(Ability) override {}
    void SetEnemiesNextWave() override {}
    void StartBattle() override {}
    void FinishBattle() override {}

private:
    wb::reactive::ReactiveProperty<::LevelResultState> result{::LevelResultState::Unknown};
};
