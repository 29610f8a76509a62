#include "platform/serialize/JsonFile.h"

#include "platform/core/FileRead.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>
#include <vector>

namespace wb {

using nlohmann::json;

std::string LoadError::ToString() const {
    if (jsonPath.empty())
        return file + ": " + message;
    return file + ": " + jsonPath + ": " + message;
}

namespace {

struct TooDeep {};

/// Finds where the parser gave up: the DOM parser throws some of its errors (a number overflow) without
/// a position, but hands the position to a SAX handler.
struct Locator : nlohmann::json_sax<json> {
    std::size_t position = 0;
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t at, const std::string& token, const nlohmann::detail::exception&) override {
        position = at - std::min(at, token.size()); // the start of the token, not the end
        return false;
    }
};

std::string LineAndColumn(const std::string& text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

/// The library's message without its "[json.exception.parse_error.101] " tag.
std::string Cause(const json::exception& e) {
    const std::string message = e.what();
    const auto close = message.find("] ");
    return close == std::string::npos ? message : message.substr(close + 2);
}

/// Follows the parse to know the JSON path of each value, so that a key given twice in one object (where
/// the last would silently win) is reported where it stands.
class KeyWatch {
public:
    KeyWatch(std::string file, LoadErrors& errors) : file(std::move(file)), errors(errors) {}

    void Event(json::parse_event_t event, const json& parsed) {
        switch (event) {
        case json::parse_event_t::object_start:
        case json::parse_event_t::array_start:
            CountElement();
            open.push_back({event == json::parse_event_t::array_start, 0, {}, {}});
            break;
        case json::parse_event_t::object_end:
        case json::parse_event_t::array_end:
            if (!open.empty())
                open.pop_back();
            break;
        case json::parse_event_t::key:
            if (!open.empty() && parsed.is_string()) {
                Level& object = open.back();
                object.key = parsed.get<std::string>();
                if (!object.keys.insert(object.key).second)
                    errors.push_back({file, Path(), "given twice in one object; only the last is used"});
            }
            break;
        case json::parse_event_t::value:
            CountElement();
            break;
        }
    }

private:
    struct Level {
        bool array;
        std::size_t elements;
        std::string key;
        std::unordered_set<std::string> keys;
    };

    void CountElement() {
        if (!open.empty() && open.back().array)
            ++open.back().elements;
    }
    std::string Path() const {
        std::string path;
        for (const Level& l : open) {
            path += '/';
            if (l.array) {
                path += std::to_string(l.elements - 1);
                continue;
            }
            for (char c : l.key)
                path += c == '~' ? std::string("~0") : c == '/' ? std::string("~1") : std::string(1, c);
        }
        return path;
    }

    std::string file;
    LoadErrors& errors;
    std::vector<Level> open;
};

} // namespace

std::optional<json> ParseJson(const std::string& text, const std::string& file, LoadErrors& errors) {
    LoadErrors duplicates;
    KeyWatch keys(file, duplicates);
    try {
        auto watch = [&keys](int depth, json::parse_event_t event, json& parsed) {
            if (depth > MAX_JSON_DEPTH)
                throw TooDeep{};
            keys.Event(event, parsed);
            return true;
        };
        auto result = json::parse(text, watch);
        errors.insert(errors.end(), duplicates.begin(), duplicates.end());
        return result;
    } catch (const TooDeep&) {
        errors.push_back({file, "", "nesting deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels"});
    } catch (const json::parse_error& e) {
        errors.push_back({file, "", "not valid JSON: " + Cause(e)});
    } catch (const json::exception& e) {
        Locator where;
        json::sax_parse(text, &where);
        errors.push_back(
            {file, "",
             "not valid JSON: parse error at " + LineAndColumn(text, where.position) + ": " + Cause(e)});
    }
    return std::nullopt;
}

std::optional<std::string> ReadJsonText(const std::filesystem::path& path, LoadErrors& errors) {
    FileRead read = ReadRegularFile(path, MAX_JSON_FILE_BYTES);
    if (!read.error.empty()) {
        errors.push_back({path.string(), "", std::move(read.error)});
        return std::nullopt;
    }
    return std::move(read.bytes);
}

std::optional<json> LoadJsonFile(const std::filesystem::path& path, LoadErrors& errors) {
    const auto text = ReadJsonText(path, errors);
    if (!text)
        return std::nullopt;
    return ParseJson(*text, path.string(), errors);
}

std::optional<float> JsonFloat(const json& value) {
    if (!value.is_number())
        return std::nullopt;
    const double d = value.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(d);
}

std::optional<int> JsonInt(const json& value) {
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        return u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                   ? std::optional(static_cast<int>(u))
                   : std::nullopt;
    }
    if (!value.is_number_integer())
        return std::nullopt;
    const auto i = value.get<std::int64_t>();
    return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()
               ? std::optional(static_cast<int>(i))
               : std::nullopt;
}

namespace {

constexpr std::size_t DESCRIBE_LIMIT = 40;

/// Appends a shallow rendering of `value` to `out`, stopping once `out` passes the limit; containers
/// below the first level show as [...] and {...}.
void Render(const json& value, bool nested, std::string& out) {
    if (value.is_string()) {
        const auto& s = value.get_ref<const std::string&>();
        out += json(s.substr(0, DESCRIBE_LIMIT + 1)).dump(-1, ' ', false, json::error_handler_t::replace);
        return;
    }
    if (!value.is_structured()) {
        out += value.dump();
        return;
    }
    const bool object = value.is_object();
    if (nested && !value.empty()) {
        out += object ? "{...}" : "[...]";
        return;
    }
    out += object ? '{' : '[';
    bool first = true;
    for (auto it = value.begin(); it != value.end() && out.size() <= DESCRIBE_LIMIT; ++it) {
        if (!first)
            out += ',';
        first = false;
        if (object)
            out += json(it.key().substr(0, DESCRIBE_LIMIT + 1))
                       .dump(-1, ' ', false, json::error_handler_t::replace) +
                   ':';
        Render(*it, true, out);
    }
    out += object ? '}' : ']';
}

} // namespace

std::string DescribeJson(const json& value) {
    std::string text;
    Render(value, false, text);
    if (text.size() > DESCRIBE_LIMIT)
        text = text.substr(0, DESCRIBE_LIMIT - 3) + "...";
    return text;
}

} // namespace wb
