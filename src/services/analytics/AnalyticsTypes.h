#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Values equal those of the game-analytics service.
enum class EventProgressionStatus : int { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
enum class AdEventAction : int {
    Undefined = 0,
    Clicked = 1,
    Show = 2,
    FailedShow = 3,
    RewardReceived = 4,
    Request = 5,
    Loaded = 6
};
enum class AdType : int {
    Undefined = 0,
    Video = 1,
    RewardedVideo = 2,
    Playable = 3,
    Interstitial = 4,
    OfferWall = 5,
    Banner = 6
};

std::string_view ToString(EventProgressionStatus status);
std::string_view ToString(AdEventAction action);
std::string_view ToString(AdType type);

/// One element of an event's parameter list: keys are texts, values whole numbers or texts.
using AnalyticsValue = std::variant<int, std::string>;
/// Keys and values alternating: key 0, value 0, key 1, value 1 ...
using AnalyticsParams = std::vector<AnalyticsValue>;
/// Parameters by key; a later equal key replaces an earlier one.
using AnalyticsFields = std::map<std::string, AnalyticsValue>;

/// The element as text: a number in decimal.
std::string ToText(const AnalyticsValue& value);

/// The number with at least four digits, zero-padded, the sign in front: 3 → "0003", -5 → "-0005",
/// 12345 → "12345".
std::string FormatFourDigits(long long number);

/// One event as a back-end records it.
struct AnalyticsRecord {
    /// UTC time of sending, ISO 8601 with milliseconds.
    std::string time;
    /// "design", "progression", "ad", "business" (game analytics) or "custom" (platform analytics).
    std::string kind;
    std::string name;
    std::optional<float> value;
    AnalyticsFields fields;

    friend bool operator==(const AnalyticsRecord&, const AnalyticsRecord&) = default;
};
