/*
 * Turns the text of a data file into typed values and gathers the problems on the way instead of
 * stopping at the first. ParseFile yields the JSON value; an ObjectReader then covers one object
 * in it, its typed reads go through Field or OptionalField, and Finish compares the keys present
 * with those asked for. A failed read returns a neutral value such as 0, so callers must consult
 * Ok before using the result. The reader holds references to the value and the sink, and both must
 * outlive it.
 */
#include "data/detail/JsonReader.h"

#include "platform/serialize/JsonFile.h"

#include <algorithm>

namespace data_detail {

namespace {

// Works in one pass over the input, so the "~" of an escape is not escaped again: "a/b~c" becomes
// "a~1b~0c".
std::string EscapeToken(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

std::string ChildPath(const std::string& parent, const std::string& key) {
    return parent + "/" + EscapeToken(key);
}

std::string ChildPath(const std::string& parent, std::size_t index) {
    return parent + "/" + std::to_string(index);
}

// startCount is taken before the type check below, so a value that is no object already makes Ok
// false. The parameter path has been moved from by then, hence this->path in the report.
ObjectReader::ObjectReader(const nlohmann::json& value, std::string path, ProblemSink& sink)
    : value(value), path(std::move(path)), sink(sink), startCount(sink.Count()), isObject(value.is_object()) {
    if (!isObject) {
        sink.Add(this->path, "expected an object, got " + wb::DescribeJson(value));
    }
}

const nlohmann::json* ObjectReader::OptionalField(const char* key) {
    // Noted before the lookup, so that Finish accepts the key and lists it as expected even when
    // the object lacks it.
    known.emplace_back(key);
    if (!isObject) {
        return nullptr;
    }
    const auto it = value.find(key);
    return it == value.end() ? nullptr : &*it;
}

const nlohmann::json* ObjectReader::Field(const char* key, const std::string& expected) {
    const nlohmann::json* v = OptionalField(key);
    // A value that is no object was reported once by the constructor; without the isObject test
    // each read would add a "missing" report on top.
    if (v == nullptr && isObject) {
        sink.Add(ChildPath(path, key), "missing, expected " + expected);
    }
    return v;
}

void ObjectReader::Mismatch(const char* key, const std::string& expected, const nlohmann::json& got) {
    sink.Add(ChildPath(path, key), "expected " + expected + ", got " + wb::DescribeJson(got));
}

float ObjectReader::Number(const char* key) {
    static const std::string expected = "a number";
    const nlohmann::json* v = Field(key, expected);
    if (v == nullptr) {
        return 0.0f;
    }
    // Whole numbers pass as well: both 2 and 2.5 count as numbers here.
    if (!v->is_number()) {
        Mismatch(key, expected, *v);
        return 0.0f;
    }
    const auto f = wb::JsonFloat(*v);
    if (!f) {
        Mismatch(key, "a number within the 32-bit float range", *v);
        return 0.0f;
    }
    return *f;
}

int ObjectReader::Integer(const char* key) {
    static const std::string expected = "a whole number";
    const nlohmann::json* v = Field(key, expected);
    if (v == nullptr) {
        return 0;
    }
    // Goes by how the number is written: 3 passes, while 3.0 is parsed as a floating-point value
    // and is reported.
    if (!v->is_number_integer()) {
        Mismatch(key, expected, *v);
        return 0;
    }
    const auto i = wb::JsonInt(*v);
    if (!i) {
        Mismatch(key, "a whole number within the 32-bit range", *v);
        return 0;
    }
    return *i;
}

std::string ObjectReader::Text(const char* key) {
    static const std::string expected = "a text";
    const nlohmann::json* v = Field(key, expected);
    if (v == nullptr) {
        return {};
    }
    if (!v->is_string()) {
        Mismatch(key, expected, *v);
        return {};
    }
    return v->get<std::string>();
}

std::string ObjectReader::OptionalText(const char* key) {
    const nlohmann::json* v = OptionalField(key);
    if (v == nullptr) {
        return {};
    }
    // An explicit null counts as present, so it is reported here, whereas an absent key gives an
    // empty text without a report.
    if (!v->is_string()) {
        Mismatch(key, "a text", *v);
        return {};
    }
    return v->get<std::string>();
}

bool ObjectReader::OptionalFlag(const char* key, bool fallback) {
    const nlohmann::json* v = OptionalField(key);
    if (v == nullptr) {
        return fallback;
    }
    if (!v->is_boolean()) {
        Mismatch(key, "true or false", *v);
        return fallback;
    }
    return v->get<bool>();
}

std::vector<std::string> ObjectReader::TextList(const char* key) {
    static const std::string expected = "an array of texts";
    const nlohmann::json* v = Field(key, expected);
    std::vector<std::string> out;
    if (v == nullptr) {
        return out;
    }
    if (!v->is_array()) {
        Mismatch(key, expected, *v);
        return out;
    }
    const std::string listPath = ChildPath(path, key);
    for (std::size_t i = 0; i < v->size(); ++i) {
        const auto& item = (*v)[i];
        if (item.is_string()) {
            out.push_back(item.get<std::string>());
        } else {
            // Bad items are reported and left out, so later ones move up: ["a", 5, "b"] returns
            // "a", "b" with a report at index 1.
            sink.Add(ChildPath(listPath, i), "expected a text, got " + wb::DescribeJson(item));
        }
    }
    return out;
}

const nlohmann::json* ObjectReader::Array(const char* key) {
    static const std::string expected = "an array";
    const nlohmann::json* v = Field(key, expected);
    if (v != nullptr && !v->is_array()) {
        Mismatch(key, expected, *v);
        return nullptr;
    }
    return v;
}

// Belongs after the last read, since a key not yet asked for would be reported as unknown.
void ObjectReader::Finish() {
    if (!isObject) {
        return;
    }
    for (const auto& [key, item] : value.items()) {
        if (std::find(known.begin(), known.end(), key) != known.end()) {
            continue;
        }
        std::string expected;
        for (const auto& k : known) {
            expected += (expected.empty() ? "" : ", ") + k;
        }
        sink.Add(ChildPath(path, key), "unknown field, expected one of " + expected);
    }
}

nlohmann::json ParseFile(const std::string& text, ProblemSink& sink) {
    wb::LoadErrors errors;
    auto parsed = wb::ParseJson(text, sink.File(), errors);
    for (auto& e : errors) {
        sink.Add(e.jsonPath, std::move(e.message));
    }
    // The discarded value marks failure and differs from a file that holds a plain null; it is no
    // object either, so an ObjectReader over it would add a report of its own.
    return parsed ? std::move(*parsed) : nlohmann::json(nlohmann::json::value_t::discarded);
}

} // namespace data_detail
