#pragma once
#include "base/IBattleFactory.h"
#include "base/IPlayerLogic.h"
#include "base/IStartup.h"
#include "base/IUISystem.h"
#include "data/PlayerData.h"
#include "platform/reactive/Subscription.h"

/// The hero's rules over PlayerData; serves both IPlayerData and IPlayerLogic from one component. A
/// level increase opens the level-up popup, or from the tenth wave on starts the boss mode; the change
/// reaches it through the main-thread queue, never inside the write.
class PlayerLogic final : public PlayerData, public IPlayerLogic {
public:
    static constexpr const char* LEVEL_UP_POPUP = "UIPopups/LevelUpPopup";
    static constexpr const char* BOSS_FIGHT_POPUP = "UIPopups/BossFightPopup";

    const wb::reactive::IReadOnlyReactiveProperty<::LevelResultState>& LevelResultState() const override {
        return levelResultState;
    }
    void RestoreLifePerSecond() override;
    void TakeBonus(BonusType bonusType, int value) override;
    float DamageNow(float damage) override;
    void LevelUpNow() override;
    void SetLevelResultState(::LevelResultState result) override;
    void KillEnemyNow() override;
    void AddWeaponDamage(GunType gunType, float damage) override;
    void UnlockGunAndLevelUp(GunType gunType) override;
    void UpgradeLevelNow(Ability ability) override;
    void SetEnemiesNextWave() override;
    void StartBattle() override;
    void FinishBattle() override;

    /// The PlayerData reset, then the services from the injection container and the level-change handler.
    void Setup() override;

    // Filled by the injection container.
    wb::Service<IUISystem> uiSystem;
    wb::Service<IStartup> startup;
    wb::Service<IBattleFactory> battleFactory;

private:
    void OnLevelChanged(int newLevel);
    void StartBossMode();
    void AddExperience(int value);

    Property<::LevelResultState> levelResultState{::LevelResultState::Unknown};
    wb::reactive::Subscription levelChanges;
};
