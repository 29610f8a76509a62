#include "platform/serialize/JsonFile.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace wb {

std::string LoadError::ToString() const {
    if (jsonPath.empty())
        return file + ": " + message;
    return file + ": " + jsonPath + ": " + message;
}

namespace {
struct TooDeep {};
} // namespace

std::optional<nlohmann::json> ParseJson(const std::string& text, const std::string& file,
                                        LoadErrors& errors) {
    try {
        auto limit = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            if (depth > MAX_JSON_DEPTH)
                throw TooDeep{};
            return true;
        };
        return nlohmann::json::parse(text, limit);
    } catch (const TooDeep&) {
        errors.push_back({file, "", "nesting deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels"});
    } catch (const nlohmann::json::parse_error& e) {
        errors.push_back({file, "", std::string("not valid JSON: ") + e.what()});
    }
    return std::nullopt;
}

std::optional<nlohmann::json> LoadJsonFile(const std::filesystem::path& path, LoadErrors& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back({path.string(), "", "cannot be opened"});
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseJson(text.str(), path.string(), errors);
}

} // namespace wb
