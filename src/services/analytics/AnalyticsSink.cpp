/*
 * Turns each analytics record into one line of JSON and appends it to a size-capped file. Write
 * formats the record and passes it to Append, which creates the folder, has Rotate move a full
 * file aside, and opens the file anew for every line. Failures travel back as false, and Write
 * remembers the last outcome so that only the change from working to failing is logged.
 */
#include "services/analytics/AnalyticsSink.h"

#include "platform/core/Log.h"
#include "platform/core/StorageNotice.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <system_error>

std::string ToJsonLine(const AnalyticsRecord& record) {
    nlohmann::ordered_json j;
    j["time"] = record.time;
    j["kind"] = record.kind;
    j["name"] = record.name;
    if (record.value) {
        j["value"] = *record.value;
    }
    // An event without fields gets no "fields" key at all. Likewise "value" depends on whether the
    // optional is set, not on its number, so a value of 0 is still written.
    if (!record.fields.empty()) {
        nlohmann::ordered_json fields = nlohmann::ordered_json::object();
        for (const auto& field : record.fields) {
            // Not a structured binding: clang 14 cannot capture one in a lambda.
            const auto& key = field.first;
            // Visiting the variant keeps the JSON type: an int becomes a number, a text becomes a
            // string.
            std::visit([&](const auto& v) { fields[key] = v; }, field.second);
        }
        j["fields"] = std::move(fields);
    }
    // Event names come from code and data; replace rather than throw on broken UTF-8.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::filesystem::path DefaultAnalyticsDirectory() {
    std::filesystem::path state;
    // The XDG variable counts only as an absolute path; an empty or relative one falls through to
    // HOME.
    if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg != nullptr && *xdg == '/') {
        state = xdg;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != 0) {
        state = std::filesystem::path(home) / ".local" / "state";
    } else {
        state = std::filesystem::temp_directory_path();
    }
    return state / "wavebreak" / "analytics";
}

JsonLinesFileSink::JsonLinesFileSink(std::filesystem::path file, std::uintmax_t maxBytes, int keepRotated)
    : file(std::move(file)), maxBytes(maxBytes), keepRotated(keepRotated) {}

void JsonLinesFileSink::Write(const AnalyticsRecord& record) {
    const std::string line = ToJsonLine(record) + "\n";
    const bool written = Append(line);
    if (!written && !failing) {
        wb::log::Warning("Analytics: cannot write {0}; events are dropped until it can be written",
                         file.string());
    }
    failing = !written;
}

bool JsonLinesFileSink::Append(const std::string& line) {
    std::error_code ec;
    // A failure here is not checked, because opening the file below then fails and reports it.
    std::filesystem::create_directories(file.parent_path(), ec);
    // A file that does not exist yet sets ec, which skips the rotation check. With the default cap
    // of 1048576 bytes, a file of 1048500 and a line of 100 make 1048600, so the file is rotated
    // before the line is written.
    const auto size = std::filesystem::file_size(file, ec);
    // When the full file cannot be moved aside (a read-only folder), writing stops: the cap holds.
    if (!ec && size + line.size() > maxBytes && !Rotate()) {
        return false;
    }
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out) {
        return false;
    }
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out.flush();
    wb::storage::Written();
    return static_cast<bool>(out);
}

bool JsonLinesFileSink::Rotate() {
    std::error_code ec;
    const auto rotated = [&](int n) {
        return std::filesystem::path(file.string() + "." + std::to_string(n));
    };
    if (keepRotated <= 0) {
        return std::filesystem::remove(file, ec);
    }
    std::filesystem::remove(rotated(keepRotated), ec);
    // Goes from the oldest copy down so that no rename lands on a copy that has yet to move. With
    // keepRotated 2, ".2" is deleted, ".1" becomes ".2", then the file becomes ".1". A gap in the
    // numbers only sets ec, which the last rename overwrites, so that rename alone decides the
    // result.
    for (int n = keepRotated - 1; n >= 1; --n) {
        std::filesystem::rename(rotated(n), rotated(n + 1), ec);
    }
    std::filesystem::rename(file, rotated(1), ec);
    return !ec;
}
