/*
 * Changes the hero's state in answer to battle events and decides what a new level leads to.
 * Callers add experience, damage, kills and upgrades through the public methods, which write the
 * reactive properties inherited from PlayerData. A write to the level comes back later through the
 * queue to OnLevelChanged, which opens a popup or starts the boss fight. Setup has to run first,
 * since it resets the state and makes that subscription.
 */
#include "data/PlayerLogic.h"

#include "base/Constants.h"
#include "data/GameDataLookup.h"
#include "data/PlayerRules.h"
#include "flow/ContextRoot.h"
#include "platform/app/FrameServices.h"

#include <algorithm>

namespace {

// Bonuses are matched by number, so these two must follow any change to the values of BonusType.
// TakeBonus ignores other kinds.
constexpr auto BONUS_EXPERIENCE = static_cast<BonusType>(0);
constexpr auto BONUS_COINS = static_cast<BonusType>(1);

} // namespace

void PlayerLogic::Setup() {
    PlayerData::Setup();
    MonoInjectionExtension::Inject(*this);
    // Each value waits in the main-thread queue, which the frame drains after its updates. A destroyed
    // component lives on until the frame's end, so what is still queued then is dropped by the watch.
    levelChanges = level.ObserveOnMainThread(GetEngine().Module<wb::ReactiveModule>().Scheduler())
                       .Subscribe([this, alive = Watch()](const int& value) {
                           if (alive.Alive()) {
                               OnLevelChanged(value);
                           }
                       });
}

void PlayerLogic::OnLevelChanged(int newLevel) {
    // Level 1 is the start value that Setup writes, not a level gained.
    if (newLevel <= 1) {
        return;
    }
    // The wave index counts from 0, so index 9 is compared as wave 10.
    if (curEnemiesWave.Value() + 1 >= Constants::BOSS_AFTER_WAVE) {
        StartBossMode();
    } else if (uiSystem) {
        uiSystem->OpenPopup(LEVEL_UP_POPUP, {});
    }
}

void PlayerLogic::StartBossMode() {
    if (uiSystem) {
        uiSystem->OpenPopup(BOSS_FIGHT_POPUP, {});
    }
    if (battleFactory) {
        battleFactory->CreateBosses();
    }
    if (startup) {
        startup->SetBossMode(true);
    }
}

void PlayerLogic::TakeBonus(BonusType bonusType, int value) {
    if (bonusType == BONUS_COINS) {
        hardCoins.SetValue(hardCoins.Value() + value);
    } else if (bonusType == BONUS_EXPERIENCE) {
        AddExperience(value);
    }
}

void PlayerLogic::AddExperience(int value) {
    if (!gameData) {
        experience.SetValue(experience.Value() + value);
        return;
    }
    // The leading `::` picks the free function; without it the member of the same name would hide
    // it. Experience is written before the level, so whoever reacts to the new level already sees
    // the remainder.
    const LevelProgress progress = ::AddExperience(*gameData.Get(), level.Value(), experience.Value(), value);
    experience.SetValue(progress.experience);
    level.SetValue(progress.level);
}

void PlayerLogic::LevelUpNow() {
    if (gameData && level.Value() < HighestLevel(*gameData.Get())) {
        level.SetValue(level.Value() + 1);
    }
}

void PlayerLogic::UpgradeLevelNow(Ability ability) {
    switch (ability) {
    case Ability::RestoreLife:
        abilities[Ability::RestoreLife] += 1.0f;
        break;
    case Ability::Armor:
        abilities[Ability::Armor] += 0.1f;
        break;
    case Ability::Speed:
        abilities[Ability::Speed] += 0.2f;
        break;
    }
    abilityLevels[ability] += 1;
    upgradeStage.SetValue(upgradeStage.Value() + 1);
}

void PlayerLogic::UnlockGunAndLevelUp(GunType gunType) {
    // The first choice of a gun creates it from its record, and a later one levels it up. An entry
    // that holds null stays null.
    if (const auto owned = dictGuns.find(gunType); owned != dictGuns.end()) {
        if (owned->second) {
            owned->second->LevelUp();
        }
    } else {
        const GunData* record = gameData ? FindGunData(*gameData.Get(), gunType) : nullptr;
        dictGuns[gunType] = record != nullptr ? std::make_shared<PlayerGunInfo>(*record) : nullptr;
    }
    // Set to null rather than erased, so the key stays and a later choice of the pistol does not
    // create it anew.
    dictGuns[GunType::Pistol] = nullptr;
    upgradeStage.SetValue(upgradeStage.Value() + 1);
}

void PlayerLogic::SetEnemiesNextWave() {
    const int waves = gameData ? static_cast<int>(gameData->EnemyWaves().size()) : 0;
    // Stops at the last wave: with 10 waves the index ends at 9. Without game data the count is 0
    // and the index stays.
    if (curEnemiesWave.Value() + 1 < waves) {
        curEnemiesWave.SetValue(curEnemiesWave.Value() + 1);
    }
}

void PlayerLogic::KillEnemyNow() {
    killedEnemies.SetValue(killedEnemies.Value() + 1);
}

void PlayerLogic::AddWeaponDamage(GunType gunType, float damage) {
    const auto index = static_cast<std::size_t>(gunType);
    if (index < weaponDamage.size())
        weaponDamage[index] += damage;
}

void PlayerLogic::SetLevelResultState(::LevelResultState result) {
    levelResultState.SetValue(result);
}

void PlayerLogic::RestoreLifePerSecond() {
    life.SetValue(
        std::min(life.Value() + GetAbilityValue(Ability::RestoreLife), Constants::PLAYER_MAX_LIFE_VALUE));
}

float PlayerLogic::DamageNow(float damage) {
    // A hero already at 0 takes no more hits, so the Lose result is not set again by later ones.
    if (life.Value() <= 0.0f) {
        return 0.0f;
    }
    const int taken = EffectiveDamage(GetAbilityValue(Ability::Armor), damage);
    // The floor keeps life from going negative: 3 life and a hit of 5 leave 0, which triggers the
    // loss below.
    life.SetValue(std::max(life.Value() - static_cast<float>(taken), 0.0f));
    if (life.Value() <= 0.0f) {
        SetLevelResultState(::LevelResultState::Lose);
    }
    return life.Value();
}

void PlayerLogic::StartBattle() {
    battleStartTime = Clock().time;
}

void PlayerLogic::FinishBattle() {
    lastGameTime.SetValue(Clock().time - battleStartTime);
}
