/*
 * Resolves the five profile names to files, loads them together and keeps the result for the
 * accessors.
 */
#include "data/GameData.h"

#include "data/GameDataLoader.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

void GameData::OnCreated() {
    const wb::AssetFolder& assets = GetEngine().Module<wb::Resources>().Assets();
    const auto resolve = [&](const wb::AssetPath& profile) {
        const auto file = assets.Resolve(profile.path + ".json");
        if (!file) {
            wb::log::Error("GameData: \"{0}\" is not a path inside the assets folder", profile.path);
        }
        // A name that fails to resolve becomes an empty path, so the load still goes ahead with
        // the other profiles.
        return file.value_or(std::filesystem::path());
    };
    const GameDataLoadResult loaded =
        LoadGameData(GameDataPaths{resolve(levelsProfile), resolve(gunsProfile), resolve(enemiesProfile),
                                   resolve(enemyWavesProfile), resolve(levelUpProfile)});
    for (const DataProblem& problem : loaded.problems) {
        wb::log::Error(problem.ToString());
    }
    // Replaces the empty set made at construction, which lets the accessors work before this
    // point.
    profiles = loaded.data;
}
