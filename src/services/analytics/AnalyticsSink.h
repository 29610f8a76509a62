#pragma once
#include "services/analytics/AnalyticsTypes.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

/// Where a back-end puts its events.
class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    /// Never throws; an event that cannot be kept is dropped.
    virtual void Write(const AnalyticsRecord& record) = 0;
};

/// Keeps every event in memory, for tests.
class MemoryAnalyticsSink final : public IAnalyticsSink {
public:
    void Write(const AnalyticsRecord& record) override { records.push_back(record); }
    std::vector<AnalyticsRecord> records;
};

/// Appends one JSON line per event to a file, and rotates it before it passes `maxBytes`: the file
/// becomes "<name>.1", an older "<name>.1" becomes "<name>.2" and so on, and the oldest beyond
/// `keepRotated` is deleted, so a long-lived install never holds more than about
/// (1 + keepRotated) × maxBytes. When the file cannot be written it logs one warning and drops
/// events until writing works again.
class JsonLinesFileSink final : public IAnalyticsSink {
public:
    static constexpr std::uintmax_t DEFAULT_MAX_BYTES = 1024 * 1024;
    static constexpr int DEFAULT_KEEP_ROTATED = 2;

    explicit JsonLinesFileSink(std::filesystem::path file, std::uintmax_t maxBytes = DEFAULT_MAX_BYTES,
                               int keepRotated = DEFAULT_KEEP_ROTATED);

    void Write(const AnalyticsRecord& record) override;
    const std::filesystem::path& File() const { return file; }

private:
    bool Append(const std::string& line);
    /// Moves the full file aside; false when it is still in place.
    bool Rotate();

    std::filesystem::path file;
    std::uintmax_t maxBytes;
    int keepRotated;
    bool failing = false;
};

/// One event as the JSON line a file sink writes (no line break).
std::string ToJsonLine(const AnalyticsRecord& record);

/// $XDG_STATE_HOME/wavebreak/analytics, or ~/.local/state/wavebreak/analytics without it.
std::filesystem::path DefaultAnalyticsDirectory();
