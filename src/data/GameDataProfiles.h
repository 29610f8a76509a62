/*
 * Gathers the five loaded tables behind the IGameData interface, so the lookups work on file data
 * directly. Each accessor forwards to its profile and returns a reference into it, so this object
 * must outlive the references and record pointers taken from it.
 */
#pragma once
#include "base/IGameData.h"
#include "data/Profiles.h"

/// The five profiles together: the game data without a scene. `GameData` serves one of these.
struct GameDataProfiles final : IGameData {
    LevelsProfile levelsProfile;
    GunsProfile gunsProfile;
    EnemiesProfile enemiesProfile;
    GameBalanceProfile enemyWavesProfile;
    LevelUpProfile levelUpProfile;

    const std::vector<LevelData>& Levels() const override { return levelsProfile.Levels(); }
    const std::vector<GunData>& Guns() const override { return gunsProfile.Guns(); }
    const std::vector<EnemyData>& Enemies() const override { return enemiesProfile.Enemies(); }
    const std::vector<WaveData>& EnemyWaves() const override { return enemyWavesProfile.EnemyWaves(); }
    const std::vector<LevelUpData>& LevelUpSchemes() const override { return levelUpProfile.LevelUps(); }
};
