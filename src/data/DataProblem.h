#pragma once
#include <string>
#include <vector>

/// Missing assets are told apart: they are expected while the templates a record names are still to come.
enum class DataProblemKind { Fault, MissingAsset };

/// One fault in the designer data: which file, where in it (a JSON pointer such as "/guns/3/DamagePower",
/// empty for the file as a whole) and what was expected.
struct DataProblem {
    std::string file;
    std::string path;
    std::string message;
    DataProblemKind kind = DataProblemKind::Fault;

    /// "file: path: message", or "file: message" when the path is empty.
    std::string ToString() const;
};

using DataProblems = std::vector<DataProblem>;
