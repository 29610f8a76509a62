#pragma once
// Private to the data loaders: keeps nlohmann-json out of the public headers.
#include "base/Enums.h"
#include "data/DataProblem.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace data_detail {

/// Collects the problems of one file.
class ProblemSink {
public:
    ProblemSink(std::string file, DataProblems& out) : file(std::move(file)), out(out) {}
    void Add(const std::string& path, std::string message) {
        out.push_back({file, path, std::move(message)});
    }
    std::size_t Count() const { return out.size(); }
    const std::string& File() const { return file; }

private:
    std::string file;
    DataProblems& out;
};

/// `parent` + "/" + the key, escaped as a JSON pointer token.
std::string ChildPath(const std::string& parent, const std::string& key);
std::string ChildPath(const std::string& parent, std::size_t index);

/// Reads the fields of one JSON object, reporting each missing or ill-typed field and, at `Finish`,
/// every key that no read asked for (a misspelt field name would otherwise be silently ignored).
class ObjectReader {
public:
    ObjectReader(const nlohmann::json& value, std::string path, ProblemSink& sink);

    /// True while no problem was reported for this object or anything read through it.
    bool Ok() const { return sink.Count() == startCount; }
    const std::string& Path() const { return path; }
    ProblemSink& Sink() const { return sink; }

    /// A 32-bit float.
    float Number(const char* key);
    /// A 32-bit signed whole number.
    int Integer(const char* key);
    std::string Text(const char* key);
    std::string OptionalText(const char* key);
    bool OptionalFlag(const char* key, bool fallback);
    /// An asset path below assets/; empty when the key is absent. Its safety is checked by the data checker.
    std::string OptionalAsset(const char* key) { return OptionalText(key); }
    std::vector<std::string> TextList(const char* key);
    /// The array at `key`, or null (after a report) when it is missing or no array.
    const nlohmann::json* Array(const char* key);

    template <class E> E Enum(const char* key) {
        const nlohmann::json* v = Field(key, ExpectedEnum<E>());
        if (v == nullptr) {
            return E{};
        }
        if (v->is_string()) {
            const auto parsed = ParseEnum<E>(v->get<std::string>());
            if (parsed && *parsed != E::Count) {
                return *parsed;
            }
        }
        Mismatch(key, ExpectedEnum<E>(), *v);
        return E{};
    }

    /// Reports the keys that no read asked for.
    void Finish();

private:
    template <class E> static std::string ExpectedEnum() {
        std::string s = "one of";
        const auto& names = EnumNames<E>::names;
        for (std::size_t i = 0; i + 1 < names.size(); ++i) { // the last name is Count, not a kind
            s += (i == 0 ? " " : ", ") + std::string(names[i]);
        }
        return s;
    }

    /// The value at `key`, or null after reporting it missing.
    const nlohmann::json* Field(const char* key, const std::string& expected);
    const nlohmann::json* OptionalField(const char* key);
    void Mismatch(const char* key, const std::string& expected, const nlohmann::json& got);

    const nlohmann::json& value;
    std::string path;
    ProblemSink& sink;
    std::size_t startCount;
    bool isObject;
    std::vector<std::string> known;
};

/// Parses one data file's text; reports a syntax error and returns a discarded value on failure.
nlohmann::json ParseFile(const std::string& text, ProblemSink& sink);

} // namespace data_detail
