/*
 * Drives the player logic through bonuses, hits, upgrades, waves and battle timing, with one
 * recording object standing in for the popup, startup and factory services. Each test gets a fresh
 * engine, data set and logic component from the fixture, and Setup then starts a battle. A level
 * change reaches the services only when a frame runs, so tests call Frame before they compare the
 * recorded calls. The last test adds an entity world to check that bullets and bombs keep their
 * guns when the logic replaces its own.
 */
#include "data/PlayerLogic.h"
#include "base/Constants.h"
#include "base/Tags.h"
#include "data/GameDataProfiles.h"
#include "platform/ecs/EcsWorld.h"
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Bonus kinds are written as numbers here: 0 feeds experience and 1 feeds coins. One test uses 9
// as a kind that feeds neither.
constexpr auto EXPERIENCE = static_cast<BonusType>(0);
constexpr auto COINS = static_cast<BonusType>(1);

/// Every call the player logic makes on the services, in order.
struct ServiceCalls : IUISystem, IStartup, IBattleFactory {
    // Tests compare this whole list, so both the order and the number of calls matter. Overrides
    // that only return null or an empty value leave no entry.
    std::vector<std::string> calls;

    BasePopup* OpenPopup(const std::string& id, const PopupArgs& args) override {
        // The suffix makes a popup opened with arguments a different entry, so an expected entry
        // without it also proves that no arguments were passed.
        calls.push_back("OpenPopup " + id + (args.empty() ? "" : " with arguments"));
        return nullptr;
    }
    // The rest of the popup service is not used by the player logic.
    PopupEvent& EventPopupOpened() override { return popupEvent; }
    PopupEvent& EventPopupClosed() override { return popupEvent; }
    wb::Transform* GetStaticPoputsRoot() const override { return nullptr; }
    std::vector<BasePopup*> GetOpenedPopups() const override { return {}; }
    void SetStaticPopupsRoot(wb::Transform*) override {}
    wb::Transform* GetLayerTransform(UISystemLayer) const override { return nullptr; }
    BasePopup* OpenPopup(const std::string&, wb::Transform*, const PopupArgs&) override { return nullptr; }
    BasePopup* OpenPopup(const std::string&, UISystemLayer, const PopupArgs&) override { return nullptr; }
    void ClosePopup(const std::string&, wb::GameObject*) override {}
    void CloseAllOpenedPopups() override {}
    BasePopup* OpenPopup2(const std::string&, const PopupArgs&) override { return nullptr; }
    PopupEvent popupEvent;
    void SetBossMode(bool bossMode) override {
        calls.push_back(bossMode ? "SetBossMode true" : "SetBossMode false");
    }
    void CreateBosses() override { calls.push_back("CreateBosses"); }
    void SetPause(bool) override { calls.push_back("SetPause"); }
    void MainPersIsDie() override { calls.push_back("MainPersIsDie"); }
    void StopMoveOutSytem() override { calls.push_back("StopMoveOutSytem"); }
    void Setup() override { calls.push_back("Setup"); }
    wb::GameObject* CreateBonus(BonusType, const glm::vec3&) override { return nullptr; }
    wb::GameObject* CreateBomb(const glm::vec3&, std::shared_ptr<const PlayerGunInfo>) override {
        return nullptr;
    }
    wb::GameObject* CreateRocket(std::shared_ptr<const PlayerGunInfo>, const glm::vec3&,
                                 const glm::vec3&) override {
        return nullptr;
    }
    wb::GameObject* CreateBoomerang(std::shared_ptr<const PlayerGunInfo>, wb::Transform*) override {
        return nullptr;
    }
    wb::GameObject* CreateEnemy(wb::EcsWorld*, EnemyType, const glm::vec3&, bool) override { return nullptr; }
    void Destroy(wb::GameObject*) override {}
    wb::GameObject* CreateBulletFor(wb::EcsWorld*, const GunData&, const WeaponElements&, const glm::vec3&,
                                    const std::string&) override {
        return nullptr;
    }
    wb::GameObject* CreateBulletForBoss(wb::EcsWorld*, const EnemyData&, const glm::vec3&, const glm::vec3&,
                                        const std::string&) override {
        return nullptr;
    }
    wb::EcsEntity GetEntityForObject(const wb::GameObject*) override { return {}; }
};

// Distance and recharge time are the same for each gun, and the shotgun test expects them
// unchanged by level-ups. The two coefficients are what one level adds to power and radius: power
// 14 with coefficient 4 gives 18 at level 2.
GunData Gun(GunType type, float power, float powerKoeff, float radius = 0.0f, float radiusKoeff = 0.0f) {
    GunDataFields f;
    f.gunType = type;
    f.gunTitle = EnumName(type);
    f.damageDistance = 12.0f;
    f.rechargeTime = 0.6f;
    f.damagePower = power;
    f.damagePowerKoeff = powerKoeff;
    f.damageRadius = radius;
    f.damageRadiusKoeff = radiusKoeff;
    f.gunIcon = "sprites/x.png";
    return GunData(f);
}

/// A hero on the "Startup" object with three levels (10, 20, 30 experience) and twelve waves.
struct PlayerFixture : ::testing::Test {
    GameDataProfiles data;
    ServiceCalls services;
    // Each service pointer is handed over with a watch on this object. Members are destroyed in
    // reverse order, so the engine and its logic component go first, while this object, the
    // services and the data still exist. Keep the engine declared after them.
    wb::Life servicesLife;
    wb::Engine engine{7};
    // The engine's object owns the component; this pointer must not be used once a test has
    // destroyed that object.
    PlayerLogic* logic = nullptr;
    static constexpr float FRAME = 1.0f / 60.0f;

    PlayerFixture() {
        data.levelsProfile = LevelsProfile({LevelData(1, 10), LevelData(2, 20), LevelData(3, 30)});
        data.gunsProfile = GunsProfile({Gun(GunType::Pistol, 10, 3), Gun(GunType::Shotgun, 14, 4),
                                        Gun(GunType::Dynamite, 40, 15, 3.5f, 0.75f)});
        std::vector<WaveData> waves;
        for (int i = 0; i < 12; ++i) {
            waves.emplace_back("w", 30.0f, std::vector<GenerationEnemyConfig>{});
        }
        data.enemyWavesProfile = GameBalanceProfile(std::move(waves));
        logic = &engine.CreateObject("Startup").AddComponent<PlayerLogic>();
        // The logic points at the fixture's own data, so a test may still replace a table before
        // it calls Setup, as the boss test does with the levels.
        logic->gameData.Assign(&data, servicesLife.Watch());
        logic->uiSystem.Assign(&services, servicesLife.Watch());
        logic->startup.Assign(&services, servicesLife.Watch());
        logic->battleFactory.Assign(&services, servicesLife.Watch());
    }

    void Frame() { engine.Frame(FRAME); }
    // The extra frame delivers whatever Setup has queued, so calls recorded afterwards come from
    // the test's own actions.
    void SetupAndSettle() {
        logic->Setup();
        Frame();
    }
    // Only moves forward; a wave already at or past the index is left alone. The index must not
    // exceed 11, because SetEnemiesNextWave stops at the last of the twelve waves and the loop
    // would then never end.
    void ToWave(int index) {
        while (logic->CurEnemiesWave().Value() < index) {
            logic->SetEnemiesNextWave();
        }
    }
};

TEST_F(PlayerFixture, BeforeSetupAbilitiesReadAsDefaultsAndSetupResetsTheBattle) {
    // These defaults differ from the start of a battle: armour reads level 1 here but 0 after
    // Setup, and speed reads 0 here but 1 after Setup.
    EXPECT_EQ(logic->GetAbilityLevel(Ability::Armor), 1);
    EXPECT_EQ(logic->GetAbilityValue(Ability::Speed), 0.0f);
    EXPECT_EQ(logic->Level().Value(), 0);
    EXPECT_EQ(logic->LevelResultState().Value(), LevelResultState::Unknown);
    logic->TakeBonus(COINS, 7);
    // Damage is summed by gun type even for a gun with no record in the data, as with the rocket
    // here.
    logic->AddWeaponDamage(GunType::Rocket, 30.0f);
    logic->AddWeaponDamage(GunType::Rocket, 12.5f);
    EXPECT_EQ(logic->WeaponDamage(GunType::Rocket), 42.5f);
    EXPECT_EQ(logic->WeaponDamage(GunType::Count), 0.0f) << "no weapon of that type";

    logic->Setup();
    EXPECT_EQ(logic->WeaponDamage(GunType::Rocket), 0.0f) << "a new battle counts afresh";
    EXPECT_EQ(logic->Level().Value(), 1);
    EXPECT_EQ(logic->Life().Value(), 100.0f);
    EXPECT_EQ(logic->HardCoins().Value(), 7) << "coins are not reset";
    for (Ability a : {Ability::Speed, Ability::Armor, Ability::RestoreLife}) {
        EXPECT_EQ(logic->GetAbilityLevel(a), 0) << EnumName(a);
    }
    EXPECT_EQ(logic->GetAbilityValue(Ability::Speed), 1.0f);
    EXPECT_EQ(logic->GetAbilityValue(Ability::Armor), 0.0f);
    const std::shared_ptr<const PlayerGunInfo> pistol = logic->GetGunData(GunType::Pistol);
    ASSERT_NE(pistol, nullptr);
    EXPECT_EQ(pistol->GunLevel(), 1);
    EXPECT_EQ(pistol->DamagePower(), 10.0f);
    EXPECT_EQ(pistol->GunTitle(), "") << "titles stay with the designer record";
    EXPECT_EQ(logic->GetGunData(GunType::Shotgun), nullptr);
}

TEST_F(PlayerFixture, OneBonusCanPassSeveralThresholdsAndTheHandlerSeesTheFinalLevelOnce) {
    SetupAndSettle();
    std::vector<int> levels;
    // Subscribing reports the current level at once, which is the 1 at the head of the list. Level
    // 2 is passed inside a single write and never reported.
    auto watch = logic->Level().Subscribe([&](const int& l) { levels.push_back(l); });
    logic->TakeBonus(EXPERIENCE, 5);
    // 5 + 30 = 35 at level 1. Paying 10 leaves 25 at level 2, paying 20 leaves 5 at level 3, and 5
    // is short of the next 30.
    logic->TakeBonus(EXPERIENCE, 30);
    EXPECT_EQ(logic->Level().Value(), 3);
    EXPECT_EQ(logic->Experience().Value(), 5) << "35 - 10 - 20";
    EXPECT_EQ(levels, (std::vector<int>{1, 3}));
    EXPECT_TRUE(services.calls.empty())
        << "the level change reaches the handler later in the frame, not inside the write";
    Frame();
    EXPECT_EQ(services.calls, (std::vector<std::string>{"OpenPopup UIPopups/LevelUpPopup"}));
}

TEST_F(PlayerFixture, AtTheHighestLevelExperienceGrowsAndTheLevelStays) {
    SetupAndSettle();
    logic->TakeBonus(EXPERIENCE, 10); // 1 → 2, 0 left
    // Paying 20 leaves 30, which exactly meets the threshold of level 3. An exact match counts, so
    // the level rises once more and no experience remains.
    logic->TakeBonus(EXPERIENCE, 50); // 2 → 3 → 4: no record for 4 ends the loop
    EXPECT_EQ(logic->Level().Value(), 4)
        << "the last two thresholds at once leave the level one above the last record";
    EXPECT_EQ(logic->Experience().Value(), 0);
    logic->TakeBonus(EXPERIENCE, 500);
    EXPECT_EQ(logic->Level().Value(), 4);
    EXPECT_EQ(logic->Experience().Value(), 500);
    // The level is already above the record count, and a direct level-up must not push it further.
    logic->LevelUpNow();
    EXPECT_EQ(logic->Level().Value(), 4);
}

TEST_F(PlayerFixture, LevelUpNowStopsAtTheHighestLevel) {
    SetupAndSettle();
    logic->LevelUpNow();
    logic->LevelUpNow();
    // The first two calls reach level 3 and this one is refused. Unlike a large experience bonus,
    // a direct level-up cannot go past the last record.
    logic->LevelUpNow();
    EXPECT_EQ(logic->Level().Value(), 3);
}

TEST_F(PlayerFixture, CoinsAddUpAndOtherBonusKindsDoNothing) {
    SetupAndSettle();
    logic->TakeBonus(COINS, 3);
    logic->TakeBonus(COINS, 4);
    // If it were taken as experience, 100 would pass all three thresholds, so unchanged experience
    // shows that the kind was ignored.
    logic->TakeBonus(static_cast<BonusType>(9), 100);
    EXPECT_EQ(logic->HardCoins().Value(), 7);
    EXPECT_EQ(logic->Experience().Value(), 0);
}

// One row of the damage table: armour upgrades made before the hit, damage before armour, and the
// life expected from a start of 100. Each upgrade makes armour absorb another tenth of the hit.
struct Hit {
    int armorUpgrades;
    float damage;
    float lifeAfter;
};

class PlayerHits : public PlayerFixture, public ::testing::WithParamInterface<Hit> {};

TEST_P(PlayerHits, ArmourTakesItsShareAndTheRestIsTruncated) {
    SetupAndSettle();
    for (int i = 0; i < GetParam().armorUpgrades; ++i) {
        logic->UpgradeLevelNow(Ability::Armor);
    }
    // The return value is the life left, not the damage dealt, so it must match the Life property
    // read next.
    EXPECT_EQ(logic->DamageNow(GetParam().damage), GetParam().lifeAfter);
    EXPECT_EQ(logic->Life().Value(), GetParam().lifeAfter);
    EXPECT_EQ(logic->LevelResultState().Value(), LevelResultState::Unknown);
}

// Ten upgrades absorb the whole hit. Without a limit, twelve would turn 50 into 50 × (1 - 1.2) =
// -10 damage, and the hit would add life.
INSTANTIATE_TEST_SUITE_P(Table, PlayerHits,
                         ::testing::Values(Hit{3, 15.0f, 90.0f},   // 0.7 × 15 = 10.5 → 10
                                           Hit{0, 9.9f, 91.0f},    // 9.9 → 9
                                           Hit{0, 0.9f, 100.0f},   // 0.9 → 0
                                           Hit{10, 50.0f, 100.0f}, // armour 1: absorbed
                                           Hit{12, 50.0f, 100.0f}  // armour above 1 absorbs, never heals
                                           ));

TEST_F(PlayerFixture, TheFatalHitLosesTheBattleAndLaterHitsChangeNothing) {
    SetupAndSettle();
    // Leaves 5 life, so the next hit of 25 overshoots by 20 and the result must be held at 0.
    logic->DamageNow(95.0f);
    EXPECT_EQ(logic->DamageNow(25.0f), 0.0f);
    EXPECT_EQ(logic->Life().Value(), 0.0f);
    EXPECT_EQ(logic->LevelResultState().Value(), LevelResultState::Lose);
    // Putting the state back by hand makes a second defeat visible: if the later hit ran the
    // defeat again, the state would return to Lose.
    logic->SetLevelResultState(LevelResultState::Unknown);
    EXPECT_EQ(logic->DamageNow(25.0f), 0.0f);
    EXPECT_EQ(logic->LevelResultState().Value(), LevelResultState::Unknown)
        << "a dead hero is not struck again";
}

TEST_F(PlayerFixture, RegenerationStopsAtFullLifeWithoutNotifying) {
    SetupAndSettle();
    // One upgrade restores 1 life per call, so two restore 2. From 97 the calls give 99, then 101
    // cut to 100, then no change.
    logic->UpgradeLevelNow(Ability::RestoreLife);
    logic->UpgradeLevelNow(Ability::RestoreLife);
    logic->DamageNow(3.0f);
    int notifications = 0;
    auto watch = logic->Life().Subscribe([&](const float&) { ++notifications; });
    logic->RestoreLifePerSecond();
    EXPECT_EQ(logic->Life().Value(), 99.0f);
    logic->RestoreLifePerSecond();
    EXPECT_EQ(logic->Life().Value(), 100.0f);
    logic->RestoreLifePerSecond();
    EXPECT_EQ(notifications, 3) << "the current value, 99, 100; the write at full life notifies nobody";
}

TEST_F(PlayerFixture, AbilityUpgradesRaiseValuesLevelsAndTheStage) {
    SetupAndSettle();
    logic->UpgradeLevelNow(Ability::Speed);
    logic->UpgradeLevelNow(Ability::Speed);
    logic->UpgradeLevelNow(Ability::RestoreLife);
    // Speed starts at 1 and gains 0.2 per upgrade. The sum is not exact in floating point, hence
    // the tolerant comparison.
    EXPECT_FLOAT_EQ(logic->GetAbilityValue(Ability::Speed), 1.4f);
    EXPECT_EQ(logic->GetAbilityLevel(Ability::Speed), 2);
    EXPECT_EQ(logic->GetAbilityValue(Ability::RestoreLife), 1.0f);
    // The stage counts upgrades of all abilities together: two of speed and one of life restoring.
    EXPECT_EQ(logic->UpgradeStage().Value(), 3);
}

TEST_F(PlayerFixture, TheFirstChosenGunEmptiesThePistolAndGunsStopAtLevelFive) {
    SetupAndSettle();
    // The first call for a gun only unlocks it at level 1; later calls raise its level.
    logic->UnlockGunAndLevelUp(GunType::Shotgun);
    ASSERT_NE(logic->GetGunData(GunType::Shotgun), nullptr);
    EXPECT_EQ(logic->GetGunData(GunType::Shotgun)->GunLevel(), 1);
    EXPECT_EQ(logic->GetGunData(GunType::Pistol), nullptr);
    const std::shared_ptr<const PlayerGunInfo> shotgun = logic->GetGunData(GunType::Shotgun);
    // Four of these calls take the shotgun from level 1 to 5, and the fifth finds it at the limit.
    for (int i = 0; i < 5; ++i) {
        logic->UnlockGunAndLevelUp(GunType::Shotgun);
    }
    EXPECT_EQ(logic->GetGunData(GunType::Shotgun), shotgun)
        << "an owned gun stays where battle records point at it";
    EXPECT_EQ(shotgun->GunLevel(), 5);
    // Level 1 has the plain power, so four level-ups give 14 + 16 = 30.
    EXPECT_EQ(shotgun->DamagePower(), 14.0f + 4 * 4.0f);
    EXPECT_EQ(shotgun->DamageDistance(), 12.0f);
    EXPECT_EQ(shotgun->RechargeTime(), 0.6f);
    // One unlock and five further calls make six: the stage also counts the last call, which no
    // longer raised the gun.
    EXPECT_EQ(logic->UpgradeStage().Value(), 6);
}

TEST_F(PlayerFixture, AnAdditionalWeaponAsFirstGunAlsoEmptiesThePistol) {
    SetupAndSettle();
    logic->UnlockGunAndLevelUp(GunType::Dynamite);
    logic->UnlockGunAndLevelUp(GunType::Dynamite);
    EXPECT_EQ(logic->GetGunData(GunType::Pistol), nullptr);
    // The second call brings level 2, which adds each coefficient once: radius 4.25 and power 55.
    EXPECT_EQ(logic->GetGunData(GunType::Dynamite)->DamageRadius(), 3.5f + 0.75f);
    EXPECT_EQ(logic->GetGunData(GunType::Dynamite)->DamagePower(), 40.0f + 15.0f);
}

TEST_F(PlayerFixture, TheWaveStopsAtTheLastOne) {
    SetupAndSettle();
    // Wave indexes count from zero, so 11 is the last of twelve.
    ToWave(11);
    logic->SetEnemiesNextWave();
    EXPECT_EQ(logic->CurEnemiesWave().Value(), 11);
}

TEST_F(PlayerFixture, FromTheTenthWaveALevelIncreaseStartsTheBossModeInsteadOfThePopup) {
    std::vector<LevelData> levels;
    for (int l = 1; l <= 10; ++l) {
        levels.emplace_back(l, 10);
    }
    // Three level-ups are needed, from 1 to 4, but the fixture's three records would stop
    // LevelUpNow at level 3. The table has to be replaced before Setup.
    data.levelsProfile = LevelsProfile(std::move(levels));
    SetupAndSettle();
    // Index 8 is the ninth wave and still opens the popup; index 9 is the tenth and starts the
    // boss mode. A frame follows each level-up so that its handler runs while that wave is
    // current.
    ToWave(8);
    logic->LevelUpNow();
    Frame();
    ToWave(9);
    logic->LevelUpNow();
    Frame();
    logic->LevelUpNow();
    Frame();
    // The second level-up on the tenth wave repeats the whole boss sequence, in the same order.
    EXPECT_EQ(services.calls, (std::vector<std::string>{
                                  "OpenPopup UIPopups/LevelUpPopup", "OpenPopup UIPopups/BossFightPopup",
                                  "CreateBosses", "SetBossMode true", "OpenPopup UIPopups/BossFightPopup",
                                  "CreateBosses", "SetBossMode true"}));
}

TEST_F(PlayerFixture, ALevelChangeStillQueuedWhenTheHeroIsGoneIsDropped) {
    SetupAndSettle();
    logic->LevelUpNow();
    // The level change is queued but not yet delivered. From here on only the recorded calls are
    // read, never the logic pointer.
    engine.Destroy(logic->Owner());
    Frame();
    Frame();
    EXPECT_TRUE(services.calls.empty());
}

TEST_F(PlayerFixture, TheBattleTimeRunsFromStartBattleToFinishBattle) {
    SetupAndSettle();
    // These thirty frames come before StartBattle and must not count; including them would give
    // 2.5 seconds instead of 2.
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    logic->StartBattle();
    for (int i = 0; i < 120; ++i) {
        Frame();
    }
    logic->FinishBattle();
    EXPECT_NEAR(logic->LastGameTime().Value(), 120 * FRAME, 1e-3f);
}

} // namespace

TEST_F(PlayerFixture, BattleRecordsKeepTheirGunsAcrossTheFirstChoiceAndANewBattle) {
    SetupAndSettle();
    // A pistol shot still in flight and a bomb on its fuse, as the weapon systems leave them.
    wb::EcsWorld world;
    const wb::EcsEntity shot = world.NewEntity();
    shot.Add<PlayerBulletTag>().GunData = logic->GetGunData(GunType::Pistol);
    logic->UnlockGunAndLevelUp(GunType::Dynamite);
    ASSERT_EQ(logic->GetGunData(GunType::Pistol), nullptr) << "the first gun choice empties the pistol";
    const wb::EcsEntity bomb = world.NewEntity();
    bomb.Add<BombTag>().GunData = logic->GetGunData(GunType::Dynamite);
    // The bomb already holds the gun, so this level-up must change that same object for the bomb
    // to see radius 4.25.
    logic->UnlockGunAndLevelUp(GunType::Dynamite);

    // Starts a second battle while the bullet and the bomb still hold guns from the first.
    SetupAndSettle();

    ASSERT_NE(shot.Get<PlayerBulletTag>().GunData, nullptr);
    EXPECT_EQ(shot.Get<PlayerBulletTag>().GunData->DamagePower(), 10.0f);
    ASSERT_NE(bomb.Get<BombTag>().GunData, nullptr);
    EXPECT_EQ(bomb.Get<BombTag>().GunData->DamageRadius(), 3.5f + 0.75f)
        << "the bomb's gun took the level-up";
    ASSERT_NE(logic->GetGunData(GunType::Pistol), nullptr) << "the new battle refills the pistol";
    // The new pistol must be another object. Reusing the old one would let upgrades in this battle
    // alter a bullet fired in the last.
    EXPECT_NE(logic->GetGunData(GunType::Pistol), shot.Get<PlayerBulletTag>().GunData);
}
