#pragma once
#include "base/IPlayerLogic.h"

namespace wb::test {

/// Player rules that do nothing; test doubles derive from it and record the calls they care about.
class NullPlayerLogic : public IPlayerLogic {
public:
    const reactive::IReadOnlyReactiveProperty<::LevelResultState>& LevelResultState() const override {
        return result;
    }
    void RestoreLifePerSecond() override {}
    void TakeBonus(BonusType, int) override {}
    float DamageNow(float) override { return 0.0f; }
    void LevelUpNow() override {}
    void SetLevelResultState(::LevelResultState r) override { result.SetValue(r); }
    void KillEnemyNow() override {}
    void AddWeaponDamage(GunType, float) override {}
    void UnlockGunAndLevelUp(GunType) override {}
    void UpgradeLevelNow(Ability) override {}
    void SetEnemiesNextWave() override {}
    void StartBattle() override {}
    void FinishBattle() override {}

protected:
    reactive::ReactiveProperty<::LevelResultState> result{::LevelResultState::Unknown};
};

} // namespace wb::test
