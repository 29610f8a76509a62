#pragma once
#include "services/analytics/AnalyticsEventBase.h"
#include "services/analytics/AnalyticsTypes.h"

#include <string>

/// The game's one way to report events: each operation fans out to every back-end whose switch is on.
class CommonEvent : public AnalyticsEventBase {
public:
    static constexpr const char* LEVEL_NAME_FORMAT = "Level{0:0000}";
    static constexpr const char* RECEIPT_TRANSACTION_ID_TOKEN = "TransactionID";

    /// On from program start; a component's `OnDo` copies its flags here for every later event.
    static inline bool _gameAnalytics = true;
    static inline bool _platformAnalytics = true;

    static void SendEvent(const std::string& evName);
    static void SendEvent(const std::string& evName, const AnalyticsParams& prms);
    /// The event named "{0}:{1:0000}" ("WaveStart:0003").
    static void SendEventParamsInName(const std::string& evName, int value1);
    /// The event named "{0}:{1:0000}:{2:0000}".
    static void SendEventParamsInName(const std::string& evName, int value1, int value2);
    static void SendScreenEvent(const std::string& screen);
    /// Progression of the level named by LEVEL_NAME_FORMAT; to the platform as "Level" + status name.
    /// A score of -1 is left out.
    static void SendProgressEvent(EventProgressionStatus status, int lvlIndex, int score);
    /// Progression with a round in front of the level; game analytics only.
    static void SendProgressEvent(EventProgressionStatus status, const std::string& round, int lvlIndex,
                                  int score);
    /// Game analytics only.
    static void SendAdEvent(AdEventAction action, AdType type, const std::string& adNetworkName,
                            const std::string& adName);
    /// Sent nowhere.
    static void SendTimeEvent(const std::string& evName, float time);

    /// The level's name: "Level" and the index with at least four digits.
    static std::string LevelName(int lvlIndex);

    void OnDo() override;

    /// Inspector flags copied into the switches by `OnDo`.
    bool gameAnalytics = true;
    bool platformAnalytics = true;
};
