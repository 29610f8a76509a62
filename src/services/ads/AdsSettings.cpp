/*
 * Loads the ad settings from a JSON file over the defaults of AdsSettings, collecting problems in
 * a list instead of stopping at the first. LoadAdsSettings opens the file and hands its root
 * object to a FieldReader, which checks one field at a time and writes a target only when the
 * value passes. Nested objects get a reader of their own that shares the error list. Each reader
 * remembers the keys it was asked for, so Finish has to come after the last read.
 */
#include "services/ads/AdsSettings.h"

#include "platform/serialize/JsonFile.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <functional>
#include <map>

namespace {

using nlohmann::json;

/// Reads the fields of one JSON object into their targets, reporting wrong types, ranges and unknown
/// fields at their JSON path.
class FieldReader {
public:
    // The object and the error list are held by reference and must outlive the reader. In the
    // initialisers the names in brackets are the parameters, so the moves empty those and not the
    // members.
    FieldReader(const json& object, std::string path, std::string file, wb::LoadErrors& errors)
        : object(object), path(std::move(path)), file(std::move(file)), errors(errors) {}

    // Goes through a double so that both overloads share one range check; the float changes only
    // on success.
    void Number(const char* key, float& target, float min, float max) {
        double value = target;
        if (ReadNumber(key, value, min, max))
            target = static_cast<float>(value);
    }
    void Number(const char* key, double& target, double min, double max) {
        ReadNumber(key, target, min, max);
    }
    // The range is checked as long long before narrowing to int, otherwise 4294967297 could wrap
    // to 1 and pass. A value written as 3.0 is refused, since JSON parsing stores it as a
    // floating-point number.
    void Whole(const char* key, int& target, int min) {
        const json* v = Take(key);
        if (!v)
            return;
        if (!v->is_number_integer() || v->get<long long>() < min || v->get<long long>() > 1'000'000)
            Problem(key, fmt::format("expected a whole number from {0} to 1000000, got {1}", min, v->dump()));
        else
            target = v->get<int>();
    }
    void Flag(const char* key, bool& target) {
        const json* v = Take(key);
        if (!v)
            return;
        if (!v->is_boolean())
            Problem(key, "expected true or false, got " + v->dump());
        else
            target = v->get<bool>();
    }
    void Text(const char* key, std::string& target) {
        const json* v = Take(key);
        if (!v)
            return;
        if (!v->is_string())
            Problem(key, "expected a text, got " + v->dump());
        else
            target = v->get<std::string>();
    }
    template <class E> void Choice(const char* key, E& target, const std::map<std::string, E>& names) {
        const json* v = Take(key);
        if (!v)
            return;
        // Names must match exactly, including case; a value that is not a string takes the same
        // error path as an unknown name.
        const auto it = v->is_string() ? names.find(v->get<std::string>()) : names.end();
        if (it != names.end()) {
            target = it->second;
            return;
        }
        // The map sorts its keys, so the message lists them alphabetically: "ask",
        // "nonPersonalized", "personalized".
        std::string expected;
        for (const auto& [name, value] : names)
            expected += (expected.empty() ? "\"" : ", \"") + name + "\"";
        Problem(key, "expected one of " + expected + ", got " + v->dump());
    }
    /// A nested object, read by `read`; a value of another kind is reported.
    void Object(const char* key, const std::function<void(FieldReader&)>& read) {
        const json* v = Take(key);
        if (!v)
            return;
        if (!v->is_object()) {
            Problem(key, "expected an object, got " + v->dump());
            return;
        }
        // Extending the path gives nested problems their full place, such as
        // /interstitial/fillRate.
        FieldReader inner(*v, path + "/" + key, file, errors);
        read(inner);
        inner.Finish();
    }
    /// Reports the fields nobody read: a misspelt setting is never silently ignored.
    void Finish() {
        for (const auto& [key, value] : object.items())
            if (!read.count(key))
                Problem(key.c_str(), "unknown setting");
    }

private:
    // Marks the key as read even if it is absent or its value turns out wrong, so Finish does not
    // report a bad value a second time as unknown. An absent key gives null and the caller keeps
    // its default without an error; an explicit JSON null is present and fails the type check.
    const json* Take(const char* key) {
        read[key] = true;
        const auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }
    // Both bounds are inclusive and integers are accepted too. False means absent or refused, with
    // the target untouched in either case.
    bool ReadNumber(const char* key, double& target, double min, double max) {
        const json* v = Take(key);
        if (!v)
            return false;
        if (!v->is_number() || v->get<double>() < min || v->get<double>() > max) {
            Problem(key, fmt::format("expected a number from {0} to {1}, got {2}", min, max, v->dump()));
            return false;
        }
        target = v->get<double>();
        return true;
    }
    void Problem(const char* key, std::string message) {
        errors.push_back({file, path + "/" + key, std::move(message)});
    }

    const json& object;
    std::string path;
    std::string file;
    wb::LoadErrors& errors;
    std::map<std::string, bool> read;
};

// Shared by both ad formats, so a setting added here is accepted in each of them.
void ReadFormat(FieldReader& r, AdFormatSettings& f) {
    r.Number("fillRate", f.fillRate, 0.0f, 1.0f);
    r.Number("loadSeconds", f.loadSeconds, 0.0f, 3600.0f);
    r.Whole("loadFailures", f.loadFailures, 0);
    r.Number("expirySeconds", f.expirySeconds, 0.0f, 86400.0f);
    r.Whole("refusedShows", f.refusedShows, 0);
    r.Number("closeAfterSeconds", f.closeAfterSeconds, 0.0f, 600.0f);
}

} // namespace

// Settings come back even after errors, with defaults in place of what was missing or refused, so
// only the error list tells the caller that something went wrong.
AdsSettings LoadAdsSettings(const std::filesystem::path& file, wb::LoadErrors& errors) {
    AdsSettings s;
    const auto root = wb::LoadJsonFile(file, errors);
    if (!root)
        return s;
    if (!root->is_object()) {
        // The empty path stands for the root of the document.
        errors.push_back({file.string(), "", "expected an object of settings, got " + root->dump()});
        return s;
    }
    FieldReader r(*root, "", file.string(), errors);
    r.Text("appKeyAndroid", s.appKeyAndroid);
    r.Text("appKeyIOS", s.appKeyIOS);
    r.Flag("consentRequired", s.consentRequired);
    r.Choice<ConsentAnswer>("consentAnswer", s.consentAnswer,
                            {{"ask", ConsentAnswer::Ask},
                             {"personalized", ConsentAnswer::Personalized},
                             {"nonPersonalized", ConsentAnswer::NonPersonalized}});
    r.Flag("consentInfoFails", s.consentInfoFails);
    r.Flag("consentFormFails", s.consentFormFails);
    r.Number("serviceSeconds", s.serviceSeconds, 0.0f, 3600.0f);
    // The lambda may capture the local settings by reference because Object runs it before
    // returning.
    r.Object("interstitial", [&](FieldReader& f) { ReadFormat(f, s.interstitial); });
    r.Object("rewardedVideo", [&](FieldReader& f) { ReadFormat(f, s.rewardedVideo); });
    r.Number("rewardAmount", s.rewardAmount, 0.0, 1e9);
    r.Text("rewardCurrency", s.rewardCurrency);
    r.Finish();
    return s;
}
