#pragma once
#include "data/DataProblem.h"
#include "data/GameDataProfiles.h"

#include <filesystem>
#include <memory>
#include <string>

/// File names of the five profiles inside the data folder (assets/data/).
struct GameDataFiles {
    GameDataFiles() = delete;
    static constexpr const char* LEVELS = "levels.json";
    static constexpr const char* GUNS = "guns.json";
    static constexpr const char* ENEMIES = "enemies.json";
    static constexpr const char* WAVES = "waves.json";
    static constexpr const char* LEVEL_UPS = "levelups.json";
};

/// Where each loaded record stood in its file's table; they differ once a record with a problem is left out.
using SourceIndex = std::vector<std::size_t>;

// Readers of one profile from its file text. `file` names the file in the problems; a record with a
// problem is left out of the profile, the others are kept.
LevelsProfile ReadLevelsProfile(const std::string& text, const std::string& file, DataProblems& problems,
                                SourceIndex* sourceIndex = nullptr);
GunsProfile ReadGunsProfile(const std::string& text, const std::string& file, DataProblems& problems,
                            SourceIndex* sourceIndex = nullptr);
EnemiesProfile ReadEnemiesProfile(const std::string& text, const std::string& file, DataProblems& problems,
                                  SourceIndex* sourceIndex = nullptr);
GameBalanceProfile ReadGameBalanceProfile(const std::string& text, const std::string& file,
                                          DataProblems& problems, SourceIndex* sourceIndex = nullptr);
LevelUpProfile ReadLevelUpProfile(const std::string& text, const std::string& file, DataProblems& problems,
                                  SourceIndex* sourceIndex = nullptr);

/// Per profile, the shown file name and the source position of each loaded record.
struct GameDataSources {
    struct Table {
        std::string file;
        SourceIndex index;
    };
    Table levels, guns, enemies, enemyWaves, levelUps;
};

struct GameDataLoadResult {
    /// Never null; holds every record that loaded cleanly.
    std::shared_ptr<const GameDataProfiles> data;
    /// Every fault in shape or type, in file order.
    DataProblems problems;
    GameDataSources sources;
};

/// The five profile files.
struct GameDataPaths {
    std::filesystem::path levels, guns, enemies, enemyWaves, levelUps;

    /// The files of GameDataFiles in `dataDir`.
    static GameDataPaths In(const std::filesystem::path& dataDir);
};

/// Reads the five profiles. Files are named in problems by their paths as given; an empty path gives an
/// empty profile without a problem (the caller has said why it has no file).
GameDataLoadResult LoadGameData(const GameDataPaths& files);
/// Reads the five profiles from `dataDir`.
GameDataLoadResult LoadGameData(const std::filesystem::path& dataDir);
