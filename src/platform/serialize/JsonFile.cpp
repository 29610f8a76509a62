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
std::string Cause(const std::exception& e) {
    const std::string message = e.what();
    const auto close = message.find("] ");
    return close == std::string::npos ? message : message.substr(close + 2);
}

/// Builds the value in one pass, in time proportional to the text (the library's filtering parser
/// goes back over an array at the end of each of its objects), and stops at the first failure: past
/// MAX_JSON_DEPTH, or where the library gives up (bad syntax, a number past the double range), with
/// the position. Keys given twice in one object, where the last would silently win, are reported with
/// their JSON path.
class Builder : public nlohmann::json_sax<json> {
public:
    Builder(std::string file, LoadErrors& errors) : file(std::move(file)), errors(errors) {}

    json root;
    std::string failure; ///< empty while the parse goes well
    std::size_t failedAt = 0;
    bool syntaxFailure = false;

    bool null() override { return Put(nullptr); }
    bool boolean(bool v) override { return Put(v); }
    bool number_integer(number_integer_t v) override { return Put(v); }
    bool number_unsigned(number_unsigned_t v) override { return Put(v); }
    bool number_float(number_float_t v, const string_t&) override { return Put(v); }
    bool string(string_t& v) override { return Put(std::move(v)); }
    bool binary(binary_t& v) override { return Put(json::binary(std::move(v))); }
    bool start_object(std::size_t) override { return Open(json::object()); }
    bool start_array(std::size_t) override { return Open(json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& k) override {
        Level& object = open.back();
        if (object.value->contains(k))
            errors.push_back(
                {file, Path() + "/" + Escape(k), "given twice in one object; only the last is used"});
        object.key = std::move(k);
        return true;
    }
    bool parse_error(std::size_t at, const std::string& token,
                     const nlohmann::detail::exception& e) override {
        failedAt = at - std::min(at, token.size()); // the start of the token, not its end
        syntaxFailure = dynamic_cast<const json::parse_error*>(&e) != nullptr;
        failure = Cause(e);
        return false;
    }

private:
    struct Level {
        json* value;
        std::string key; ///< objects: the key of the value being read
    };

    /// Where the next value goes: the root, the end of an array, or the current key of an object.
    json& Slot() {
        if (open.empty())
            return root;
        Level& l = open.back();
        if (l.value->is_array()) {
            l.value->push_back(nullptr);
            return l.value->back();
        }
        return (*l.value)[l.key];
    }
    bool Put(json v) {
        Slot() = std::move(v);
        return true;
    }
    bool Open(json container) {
        if (open.size() == static_cast<std::size_t>(MAX_JSON_DEPTH)) {
            failure = "nesting deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels";
            return false;
        }
        json& slot = Slot();
        slot = std::move(container);
        open.push_back({&slot, {}});
        return true;
    }
    bool Close() {
        open.pop_back();
        return true;
    }
    static std::string Escape(const std::string& key) {
        std::string out;
        for (char c : key)
            out += c == '~' ? std::string("~0") : c == '/' ? std::string("~1") : std::string(1, c);
        return out;
    }
    std::string Path() const {
        std::string path;
        for (const Level& l : open)
            if (&l != &open.back())
                path += "/" + (l.value->is_array() ? std::to_string(l.value->size() - 1) : Escape(l.key));
        return path;
    }

    std::string file;
    LoadErrors& errors;
    std::vector<Level> open;
};

} // namespace

std::optional<json> ParseJson(const std::string& text, const std::string& file, LoadErrors& errors) {
    LoadErrors duplicates;
    Builder builder(file, duplicates);
    try {
        if (json::sax_parse(text, &builder)) {
            errors.insert(errors.end(), duplicates.begin(), duplicates.end());
            return std::move(builder.root);
        }
    } catch (const json::exception& e) { // the library's own, outside its parse_error path
        builder.failure = Cause(e);
    }
    if (builder.failure.starts_with("nesting deeper"))
        errors.push_back({file, "", builder.failure});
    else if (builder.syntaxFailure)
        errors.push_back({file, "", "not valid JSON: " + builder.failure});
    else
        errors.push_back({file, "",
                          "not valid JSON: parse error at " + LineAndColumn(text, builder.failedAt) + ": " +
                              builder.failure});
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
