#pragma once
#include "services/analytics/AnalyticsEventBase.h"
#include "services/analytics/AnalyticsTypes.h"

#include <string>

/// Events for the game-analytics service alone.
class GameAnalyticsEvent : public AnalyticsEventBase {
public:
    static void SendEvent(const std::string& evName);
    /// No element: the design event alone; one element: the design event with that value when its text
    /// reads as a number (otherwise nothing); more: custom fields from the key and value pairs.
    static void SendEvent(const std::string& evName, const AnalyticsParams& prms);
    /// A score of -1 sends the progression event without a score.
    static void SendProgressEvent(EventProgressionStatus status, const std::string& lvl, int score);
    static void SendProgressEvent(EventProgressionStatus status, const std::string& phase,
                                  const std::string& lvl, int score);
    /// The store purchase event for the Android store.
    static void SendBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                                  const std::string& itemId, const std::string& cartType,
                                  const std::string& receipt, const std::string& signature);

    void OnDo() override;
};
