/*
 * Checks the lookups over the game's data tables, and the turning of enum values into text and
 * back. Sample builds a small set of records in which a gun type, an enemy type and a scheme type
 * each occur twice, so that the order of records matters. The lookup tests keep their own set in a
 * local, because the pointers they get back are compared with addresses inside it.
 */
#include "data/GameDataLookup.h"
#include "data/GameDataProfiles.h"

#include <gtest/gtest.h>

namespace {

GunData Gun(GunType type, float power) {
    GunDataFields f;
    f.gunType = type;
    f.damagePower = power;
    return GunData(f);
}

EnemyData Enemy(EnemyType type, float life) {
    return EnemyData(type, 1.0f, {"prefabs/a.json"}, life, 1.0f);
}

GameDataProfiles Sample() {
    GameDataProfiles d;
    // The Uzi comes first and the pistols differ in power, so taking record 0 or the last pistol
    // would give 1 or 20 instead of 10.
    d.gunsProfile = GunsProfile({Gun(GunType::Uzi, 1), Gun(GunType::Pistol, 10), Gun(GunType::Pistol, 20)});
    d.enemiesProfile = EnemiesProfile({Enemy(EnemyType::DogZombie, 5), Enemy(EnemyType::DogZombie, 7)});
    d.levelsProfile = LevelsProfile({LevelData(1, 10), LevelData(2, 20), LevelData(3, 30)});
    d.enemyWavesProfile = GameBalanceProfile({WaveData("a", 30, {}), WaveData("b", 40, {})});
    d.levelUpProfile = LevelUpProfile(
        {LevelUpData(LevelUpType::Player, false), LevelUpData(LevelUpType::SmallArms, false),
         LevelUpData(LevelUpType::AdditionalWeapon, false), LevelUpData(LevelUpType::Player, true)});
    return d;
}

TEST(GameDataLookup, FirstRecordOfATypeWinsAndAMissingTypeGivesNone) {
    const GameDataProfiles d = Sample();
    ASSERT_NE(FindGunData(d, GunType::Pistol), nullptr);
    EXPECT_EQ(FindGunData(d, GunType::Pistol)->DamagePower(), 10.0f);
    EXPECT_EQ(FindGunData(d, GunType::Pistol), &d.Guns()[1]) << "records are handed out by reference";
    EXPECT_EQ(FindGunData(d, GunType::Rocket), nullptr);

    ASSERT_NE(FindEnemyData(d, EnemyType::DogZombie), nullptr);
    EXPECT_EQ(FindEnemyData(d, EnemyType::DogZombie)->Life(), 5.0f);
    EXPECT_EQ(FindEnemyData(d, EnemyType::Boss1), nullptr);
}

TEST(GameDataLookup, LevelsByNumberAndTheHighestLevelIsTheRecordCount) {
    const GameDataProfiles d = Sample();
    ASSERT_NE(FindLevelData(d, 2), nullptr);
    EXPECT_EQ(FindLevelData(d, 2)->MaxExp(), 20);
    // Level numbers start at 1, so 4 and 0 lie just outside the three records on either side.
    EXPECT_EQ(FindLevelData(d, 4), nullptr);
    EXPECT_EQ(FindLevelData(d, 0), nullptr);
    EXPECT_EQ(HighestLevel(d), 3);
}

TEST(GameDataLookup, WavesByIndexFromZero) {
    const GameDataProfiles d = Sample();
    ASSERT_NE(FindWave(d, 1), nullptr);
    EXPECT_EQ(FindWave(d, 1)->Title(), "b");
    EXPECT_EQ(FindWave(d, 2), nullptr);
    EXPECT_EQ(FindWave(d, -1), nullptr);
}

TEST(GameDataLookup, SchemesCycleInTableOrder) {
    const GameDataProfiles d = Sample();
    // Seven stages over four schemes: stages 4, 5 and 6 wrap round to indexes 0, 1 and 2. Player
    // stands at both 0 and 3, which is why it appears twice in a row.
    const LevelUpType expected[] = {
        LevelUpType::Player, LevelUpType::SmallArms, LevelUpType::AdditionalWeapon, LevelUpType::Player,
        LevelUpType::Player, LevelUpType::SmallArms, LevelUpType::AdditionalWeapon};
    for (int stage = 0; stage < 7; ++stage) {
        ASSERT_NE(FindLevelUpScheme(d, stage), nullptr);
        EXPECT_EQ(FindLevelUpScheme(d, stage)->LevelUpType(), expected[stage]) << "stage " << stage;
    }
    EXPECT_EQ(FindLevelUpScheme(d, 6), &d.LevelUpSchemes()[2])
        << "six upgrades chosen with four schemes: index 2";
    // An empty table has no count to wrap by, so the lookup must give null.
    EXPECT_EQ(FindLevelUpScheme(GameDataProfiles{}, 0), nullptr);
}

TEST(Enums, NamesTravelAsTextBothWays) {
    EXPECT_EQ(EnumName(GunType::Automat), "Automat");
    EXPECT_EQ(EnumName(EnemyType::GhostZombie), "GhostZombie");
    EXPECT_EQ(EnumName(LevelUpType::SmallArms), "SmallArms");
    // A value without an enumerator becomes its number as text.
    EXPECT_EQ(EnumName(static_cast<GunType>(42)), "42");
    EXPECT_EQ(ParseEnum<EnemyType>("Boss1"), EnemyType::Boss1);
    EXPECT_EQ(ParseEnum<GunType>("pistol"), std::nullopt) << "names are case-sensitive";
}

} // namespace
