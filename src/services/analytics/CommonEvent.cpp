/*
 * Sends game events to the game-analytics and platform back-ends, each behind its own static
 * switch. The overloads that put numbers in the name, the screen events and OnDo all build a name
 * and go through the plain SendEvent. The switches are shared by the whole program, so a
 * component's OnDo also affects events sent later from code.
 */
#include "services/analytics/CommonEvent.h"

#include "services/analytics/AnalyticsBackends.h"
#include "services/analytics/GameAnalyticsEvent.h"
#include "services/analytics/ParameterMaps.h"

std::string CommonEvent::LevelName(int lvlIndex) {
    return "Level" + FormatFourDigits(lvlIndex);
}

void CommonEvent::SendEvent(const std::string& evName) {
    if (_gameAnalytics) {
        GameAnalytics().DesignEvent(evName);
    }
    if (_platformAnalytics) {
        PlatformAnalytics().CustomEvent(evName);
    }
}

// The back-ends treat short lists differently. An empty list sends the bare event to game
// analytics and nothing to the platform. The single element "coins" is not a number, so game
// analytics gets nothing while the platform gets {"prm": "coins"}.
void CommonEvent::SendEvent(const std::string& evName, const AnalyticsParams& prms) {
    if (_gameAnalytics) {
        GameAnalyticsEvent::SendEvent(evName, prms);
    }
    if (_platformAnalytics) {
        if (const auto parameters = PlatformParameters(prms)) {
            PlatformAnalytics().CustomEvent(evName, *parameters);
        }
    }
}

void CommonEvent::SendEventParamsInName(const std::string& evName, int value1) {
    SendEvent(evName + ":" + FormatFourDigits(value1));
}

void CommonEvent::SendEventParamsInName(const std::string& evName, int value1, int value2) {
    SendEvent(evName + ":" + FormatFourDigits(value1) + ":" + FormatFourDigits(value2));
}

void CommonEvent::SendScreenEvent(const std::string& screen) {
    SendEvent(screen);
}

// For Complete, level 12 and score 300, the platform gets "LevelComplete" with level "Level0012"
// and score 300. Game analytics gets the -1 as it is and leaves it out further down.
void CommonEvent::SendProgressEvent(EventProgressionStatus status, int lvlIndex, int score) {
    const std::string level = LevelName(lvlIndex);
    if (_gameAnalytics) {
        GameAnalyticsEvent::SendProgressEvent(status, level, score);
    }
    if (_platformAnalytics) {
        AnalyticsFields parameters{{"level", level}};
        if (score != -1) {
            parameters["score"] = score;
        }
        PlatformAnalytics().CustomEvent("Level" + std::string(ToString(status)), parameters);
    }
}

void CommonEvent::SendProgressEvent(EventProgressionStatus status, const std::string& round, int lvlIndex,
                                    int score) {
    if (_gameAnalytics) {
        GameAnalyticsEvent::SendProgressEvent(status, round, LevelName(lvlIndex), score);
    }
}

void CommonEvent::SendAdEvent(AdEventAction action, AdType type, const std::string& adNetworkName,
                              const std::string& adName) {
    if (_gameAnalytics) {
        GameAnalytics().AdEvent(action, type, adNetworkName, adName);
    }
}

void CommonEvent::SendTimeEvent(const std::string&, float) {}

void CommonEvent::OnDo() {
    // The flags are copied before sending so that this event already follows them; they stay in
    // force until another component's OnDo replaces them.
    _gameAnalytics = gameAnalytics;
    _platformAnalytics = platformAnalytics;
    SendEvent(eventName);
}
