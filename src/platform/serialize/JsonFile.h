#pragma once
#include "platform/serialize/LoadError.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>

namespace wb {

/// Deepest nesting any JSON file may use; deeper input is refused rather than risking the stack.
inline constexpr int MAX_JSON_DEPTH = 64;
/// Largest JSON file any reader takes; the shipped ones are a few kilobytes.
inline constexpr std::uintmax_t MAX_JSON_FILE_BYTES = 16u << 20;

/// The text of a JSON file: a regular file within the size limit. On failure returns nothing and
/// appends the reason to `errors`.
std::optional<std::string> ReadJsonText(const std::filesystem::path& file, LoadErrors& errors);
/// Reads and parses a JSON file (a regular file within the size limit). On failure returns nothing and
/// appends the reason to `errors`.
std::optional<nlohmann::json> LoadJsonFile(const std::filesystem::path& file, LoadErrors& errors);
/// Parses JSON text; `file` names it in messages. Every failure of the JSON library (bad syntax, a
/// number outside the double range, nesting past MAX_JSON_DEPTH) becomes one error with its line and
/// column.
std::optional<nlohmann::json> ParseJson(const std::string& text, const std::string& file, LoadErrors& errors);

/// A JSON number as a 32-bit float, or nothing when it is no number or lies outside the float range.
std::optional<float> JsonFloat(const nlohmann::json& value);
/// A JSON whole number as a 32-bit int, or nothing when it is no whole number or does not fit.
std::optional<int> JsonInt(const nlohmann::json& value);

/// A short rendering of a value for messages ("ten" in quotes, arrays and objects cut short). Costs the
/// same however large or deep the value is.
std::string DescribeJson(const nlohmann::json& value);

} // namespace wb
