#pragma once
#include "platform/serialize/LoadError.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>

namespace wb {

/// Deepest nesting a data file may use; deeper input is refused rather than risking the stack.
inline constexpr int MAX_JSON_DEPTH = 64;

/// Reads and parses a JSON file. On failure returns nothing and appends the reason to `errors`.
std::optional<nlohmann::json> LoadJsonFile(const std::filesystem::path& file, LoadErrors& errors);
/// Parses JSON text; `file` names it in messages.
std::optional<nlohmann::json> ParseJson(const std::string& text, const std::string& file, LoadErrors& errors);

} // namespace wb
