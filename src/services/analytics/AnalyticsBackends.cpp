/*
 * Turns analytics calls into timestamped records and writes them to a sink and to any taps. The
 * event methods only shape a kind, a name and fields; they all end in Emit, which asks MissingSink
 * when no sink is set. There the two backends differ: one warns and has no sink until Initialize,
 * the other creates its file sink on first use.
 */
#include "services/analytics/AnalyticsBackends.h"

#include "platform/core/Log.h"

#include <fmt/chrono.h>

#include <chrono>

namespace {

std::string UtcNow() {
    const auto now = std::chrono::system_clock::now();
    // The formatted time stops at whole seconds, so the milliseconds are added by hand, padded to
    // three digits: a remainder of 5 gives ".005Z".
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03d}Z", fmt::gmtime(std::chrono::system_clock::to_time_t(now)),
                       static_cast<int>(ms.count()));
}

} // namespace

void AnalyticsBackend::Emit(std::string kind, std::string name, std::optional<float> value,
                            AnalyticsFields fields) {
    // The local shared pointer keeps the sink alive through the write. Taps receive the record
    // even when there is no sink; with neither, no timestamp is taken.
    std::shared_ptr<IAnalyticsSink> target = sink ? sink : MissingSink();
    if (!target && taps.empty())
        return;
    const AnalyticsRecord record{clock ? clock() : UtcNow(), std::move(kind), std::move(name), value,
                                 std::move(fields)};
    if (target)
        target->Write(record);
    // A copy: a tap may remove itself.
    for (const auto& tap : std::vector(taps))
        tap->Write(record);
}

// Matches by address; a tap that is not registered changes nothing.
void AnalyticsBackend::RemoveTap(const IAnalyticsSink* tap) {
    std::erase_if(taps, [tap](const auto& t) { return t.get() == tap; });
}

void GameAnalyticsBackend::Initialize(const std::filesystem::path& directory) {
    SetSink(std::make_shared<JsonLinesFileSink>(directory / FILE_NAME));
}

std::shared_ptr<IAnalyticsSink> GameAnalyticsBackend::MissingSink() {
    // MissingSink is asked at every event without a sink, so the flag limits the warning to one
    // per backend.
    if (!warned) {
        wb::log::Warning("Analytics: the game-analytics service is not initialised; its events are dropped");
        warned = true;
    }
    return nullptr;
}

void GameAnalyticsBackend::DesignEvent(const std::string& name) {
    Emit("design", name, std::nullopt, {});
}

void GameAnalyticsBackend::DesignEvent(const std::string& name, float value) {
    Emit("design", name, value, {});
}

void GameAnalyticsBackend::DesignEvent(const std::string& name, const AnalyticsFields& fields) {
    Emit("design", name, std::nullopt, fields);
}

void GameAnalyticsBackend::ProgressionEvent(EventProgressionStatus status,
                                            const std::vector<std::string>& progression,
                                            std::optional<int> score) {
    std::string name;
    for (const auto& level : progression) {
        // Levels "world1" and "level2" become "world1:level2"; no separator is written while the
        // name is still empty.
        name += (name.empty() ? "" : ":") + level;
    }
    AnalyticsFields fields{{"status", std::string(ToString(status))}};
    // A score of 0 is recorded; only an absent score leaves the field out.
    if (score) {
        fields["score"] = *score;
    }
    Emit("progression", std::move(name), std::nullopt, std::move(fields));
}

void GameAnalyticsBackend::AdEvent(AdEventAction action, AdType adType, const std::string& adSdkName,
                                   const std::string& adPlacement) {
    // The placement serves as the record's name, and the rest goes into the fields.
    Emit("ad", adPlacement, std::nullopt,
         {{"action", std::string(ToString(action))},
          {"adType", std::string(ToString(adType))},
          {"adSdkName", adSdkName}});
}

void GameAnalyticsBackend::BusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                                         const std::string& itemId, const std::string& cartType,
                                         const std::string& receipt, const std::string& signature) {
    // Item type "gems" with id "pack1" is named "gems:pack1". The amount is passed on unconverted,
    // and the store is the same for every purchase.
    Emit("business", itemType + ":" + itemId, std::nullopt,
         {{"currency", currency},
          {"amount", amount},
          {"cartType", cartType},
          {"receipt", receipt},
          {"signature", signature},
          {"store", std::string("google_play")}});
}

void PlatformAnalyticsBackend::CustomEvent(const std::string& name, const AnalyticsFields& parameters) {
    Emit("custom", name, std::nullopt, parameters);
}

std::shared_ptr<IAnalyticsSink> PlatformAnalyticsBackend::MissingSink() {
    auto file = std::make_shared<JsonLinesFileSink>(DefaultAnalyticsDirectory() / FILE_NAME);
    // Installing the sink lets later events reuse it instead of creating another one each time.
    SetSink(file);
    return file;
}

GameAnalyticsBackend& GameAnalytics() {
    // Built on the first call and shared by all callers, so a sink set through one call serves the
    // others.
    static GameAnalyticsBackend backend;
    return backend;
}

PlatformAnalyticsBackend& PlatformAnalytics() {
    static PlatformAnalyticsBackend backend;
    return backend;
}
