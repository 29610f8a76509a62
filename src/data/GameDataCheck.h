#pragma once
#include "data/DataProblem.h"

#include <filesystem>
#include <string>
#include <vector>

/// Every fault of the designer data below `assetsDir`: the shape and types of the five profiles in
/// data/, what the game relies on in them (a record per gun type, an enemy record for every kind a wave
/// names, a Boss1 record, at least ten waves, ...) and the presence of every asset they name.
/// One line per problem, in the form "file: path: what was expected"; empty when the data is sound.
std::vector<std::string> CheckGameData(const std::filesystem::path& assetsDir);

/// The same problems, structured.
DataProblems FindGameDataProblems(const std::filesystem::path& assetsDir);
