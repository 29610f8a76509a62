#pragma once
#include "services/analytics/AnalyticsSink.h"
#include "services/analytics/AnalyticsTypes.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// What both back-ends share: a sink and the clock that stamps each event.
class AnalyticsBackend {
public:
    virtual ~AnalyticsBackend() = default;

    /// Replaces where events go (tests put a memory sink here).
    void SetSink(std::shared_ptr<IAnalyticsSink> newSink) { sink = std::move(newSink); }
    const std::shared_ptr<IAnalyticsSink>& Sink() const { return sink; }
    /// Also hands every event to `tap`, whatever the sink (a report that counts some events);
    /// taps are kept until removed and see events even before the back-end is initialised.
    void AddTap(std::shared_ptr<IAnalyticsSink> tap) { taps.push_back(std::move(tap)); }
    void RemoveTap(const IAnalyticsSink* tap);
    /// Replaces the time stamp (tests fix it); by default the UTC time in ISO 8601.
    void SetClock(std::function<std::string()> newClock) { clock = std::move(newClock); }

protected:
    void Emit(std::string kind, std::string name, std::optional<float> value, AnalyticsFields fields);
    /// Called before an event when no sink is set; returns the sink to use, or null to drop the event.
    virtual std::shared_ptr<IAnalyticsSink> MissingSink() = 0;

private:
    std::shared_ptr<IAnalyticsSink> sink;
    std::vector<std::shared_ptr<IAnalyticsSink>> taps;
    std::function<std::string()> clock;
};

/// Stands in for the outside game-analytics service: design, progression, ad and business events.
/// Events sent before `Initialize` are dropped with one warning.
class GameAnalyticsBackend final : public AnalyticsBackend {
public:
    static constexpr const char* FILE_NAME = "game_analytics.jsonl";

    /// Starts writing to FILE_NAME in `directory`.
    void Initialize(const std::filesystem::path& directory = DefaultAnalyticsDirectory());

    void DesignEvent(const std::string& name);
    void DesignEvent(const std::string& name, float value);
    void DesignEvent(const std::string& name, const AnalyticsFields& fields);
    /// `progression` holds one to three progression levels, outermost first; no score when absent.
    void ProgressionEvent(EventProgressionStatus status, const std::vector<std::string>& progression,
                          std::optional<int> score);
    void AdEvent(AdEventAction action, AdType adType, const std::string& adSdkName,
                 const std::string& adPlacement);
    void BusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                       const std::string& itemId, const std::string& cartType, const std::string& receipt,
                       const std::string& signature);

private:
    std::shared_ptr<IAnalyticsSink> MissingSink() override;
    bool warned = false;
};

/// Stands in for the platform's own analytics: named custom events with parameters. Needs no set-up:
/// its file in the default directory is opened with the first event.
class PlatformAnalyticsBackend final : public AnalyticsBackend {
public:
    static constexpr const char* FILE_NAME = "platform_analytics.jsonl";

    void CustomEvent(const std::string& name, const AnalyticsFields& parameters = {});

private:
    std::shared_ptr<IAnalyticsSink> MissingSink() override;
};

/// The program's two back-ends.
GameAnalyticsBackend& GameAnalytics();
PlatformAnalyticsBackend& PlatformAnalytics();
