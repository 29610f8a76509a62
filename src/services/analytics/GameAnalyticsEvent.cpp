/*
 * Shapes events for the game-analytics back-end and hands them straight to it, without looking at
 * the switches of CommonEvent. Parameter lists become a plain event, an event with a value or one
 * with fields, depending on their length, and scores pass through ScoreOrNone on their way to a
 * progression event.
 */
#include "services/analytics/GameAnalyticsEvent.h"

#include "services/analytics/AnalyticsBackends.h"
#include "services/analytics/ParameterMaps.h"

#include <optional>

void GameAnalyticsEvent::SendEvent(const std::string& evName) {
    GameAnalytics().DesignEvent(evName);
}

void GameAnalyticsEvent::SendEvent(const std::string& evName, const AnalyticsParams& prms) {
    if (prms.empty()) {
        GameAnalytics().DesignEvent(evName);
    } else if (prms.size() == 1) {
        // Going through text lets the number 3 and the text "2.5" both serve as the value.
        if (const std::optional<float> value = ReadAsFloat(ToText(prms[0]))) {
            GameAnalytics().DesignEvent(evName, *value);
        }
    } else {
        // From three elements on, an odd last one is dropped: {"a", 1, "b"} sends only a = 1.
        GameAnalytics().DesignEvent(evName, PairsToFields(prms));
    }
}

namespace {
// Only -1 means no score; 0 and other negative numbers are sent as scores.
std::optional<int> ScoreOrNone(int score) {
    return score == -1 ? std::nullopt : std::optional<int>(score);
}
} // namespace

void GameAnalyticsEvent::SendProgressEvent(EventProgressionStatus status, const std::string& lvl, int score) {
    GameAnalytics().ProgressionEvent(status, {lvl}, ScoreOrNone(score));
}

void GameAnalyticsEvent::SendProgressEvent(EventProgressionStatus status, const std::string& phase,
                                           const std::string& lvl, int score) {
    // The phase comes before the level because the back-end expects the outermost progression
    // level first.
    GameAnalytics().ProgressionEvent(status, {phase, lvl}, ScoreOrNone(score));
}

void GameAnalyticsEvent::SendBusinessEvent(const std::string& currency, int amount,
                                           const std::string& itemType, const std::string& itemId,
                                           const std::string& cartType, const std::string& receipt,
                                           const std::string& signature) {
    GameAnalytics().BusinessEvent(currency, amount, itemType, itemId, cartType, receipt, signature);
}

void GameAnalyticsEvent::OnDo() {
    GameAnalytics().DesignEvent(eventName);
}
