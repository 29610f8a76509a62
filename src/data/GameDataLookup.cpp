/*
 * Answers questions about the designer tables by plain search or index, without copying a record.
 * The results point into the vectors owned by the IGameData passed in, so they hold only as long
 * as that object lives and its tables stay unchanged.
 */
#include "data/GameDataLookup.h"

#include <algorithm>

namespace {

template <class Record, class Pred> const Record* FindFirst(const std::vector<Record>& table, Pred pred) {
    const auto it = std::find_if(table.begin(), table.end(), pred);
    return it == table.end() ? nullptr : &*it;
}

} // namespace

const GunData* FindGunData(const IGameData& gameData, GunType gunType) {
    return FindFirst(gameData.Guns(), [&](const GunData& g) { return g.GunType() == gunType; });
}

const EnemyData* FindEnemyData(const IGameData& gameData, EnemyType enemyType) {
    return FindFirst(gameData.Enemies(), [&](const EnemyData& e) { return e.EnemyType() == enemyType; });
}

const LevelData* FindLevelData(const IGameData& gameData, int level) {
    return FindFirst(gameData.Levels(), [&](const LevelData& l) { return l.Level() == level; });
}

int HighestLevel(const IGameData& gameData) {
    // Counts records and does not look at their `Level` values, so it fits only a table numbered
    // from 1 without gaps.
    return static_cast<int>(gameData.Levels().size());
}

const WaveData* FindWave(const IGameData& gameData, int index) {
    const auto& waves = gameData.EnemyWaves();
    return index >= 0 && static_cast<std::size_t>(index) < waves.size()
               ? &waves[static_cast<std::size_t>(index)]
               : nullptr;
}

const LevelUpData* FindLevelUpScheme(const IGameData& gameData, int upgradeStage) {
    const auto& schemes = gameData.LevelUpSchemes();
    // Has to come before the modulo below, where a count of 0 would be undefined.
    if (schemes.empty()) {
        return nullptr;
    }
    const auto count = static_cast<long long>(schemes.size());
    // The second step lifts a negative remainder into range. With 3 schemes, stage 4 gives 1 and
    // stage -1 gives -1 + 3 = 2.
    const auto index = ((static_cast<long long>(upgradeStage) % count) + count) % count;
    return &schemes[static_cast<std::size_t>(index)];
}
