#pragma once
#include "base/IGameData.h"

// The lookup rules every consumer of the designer data uses; a null result means no record.

/// The first gun record of the type, in table order.
const GunData* FindGunData(const IGameData& gameData, GunType gunType);
/// The first enemy record of the kind.
const EnemyData* FindEnemyData(const IGameData& gameData, EnemyType enemyType);
/// The first level record whose `Level` equals `level`.
const LevelData* FindLevelData(const IGameData& gameData, int level);
/// The highest level experience can reach: the number of level records.
int HighestLevel(const IGameData& gameData);
/// `EnemyWaves[index]`, index from 0; null outside the table.
const WaveData* FindWave(const IGameData& gameData, int index);
/// The scheme for the given count of upgrades chosen: the table used in order and again from the start.
const LevelUpData* FindLevelUpScheme(const IGameData& gameData, int upgradeStage);
