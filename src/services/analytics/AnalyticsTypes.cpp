/*
 * Gives the analytics enumerations and parameter values their text forms. Each ToString overload
 * casts its enumeration to int and has NameAt look it up in a table, so the order of a table must
 * match the enumerator values.
 */
#include "services/analytics/AnalyticsTypes.h"

#include <array>
#include <cstdlib>

namespace {

// A value outside the table, negative or too large, gives "Undefined" instead of reading past the
// array. The returned views point at string literals, so they stay valid after the call.
template <std::size_t N> std::string_view NameAt(const std::array<std::string_view, N>& names, int value) {
    return value >= 0 && static_cast<std::size_t>(value) < N ? names[static_cast<std::size_t>(value)]
                                                             : "Undefined";
}

} // namespace

std::string_view ToString(EventProgressionStatus status) {
    static constexpr std::array<std::string_view, 4> names{"Undefined", "Start", "Complete", "Fail"};
    return NameAt(names, static_cast<int>(status));
}

std::string_view ToString(AdEventAction action) {
    static constexpr std::array<std::string_view, 7> names{"Undefined",      "Clicked", "Show",  "FailedShow",
                                                           "RewardReceived", "Request", "Loaded"};
    return NameAt(names, static_cast<int>(action));
}

std::string_view ToString(AdType type) {
    static constexpr std::array<std::string_view, 7> names{
        "Undefined", "Video", "RewardedVideo", "Playable", "Interstitial", "OfferWall", "Banner"};
    return NameAt(names, static_cast<int>(type));
}

std::string ToText(const AnalyticsValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        return std::to_string(*number);
    }
    return std::get<std::string>(value);
}

std::string FormatFourDigits(long long number) {
    // The sign is set aside so that the zeros go between it and the digits: -12 becomes "12", then
    // "0012", then "-0012".
    const bool negative = number < 0;
    std::string digits = std::to_string(negative ? -number : number);
    if (digits.size() < 4) {
        digits.insert(0, 4 - digits.size(), '0');
    }
    return negative ? "-" + digits : digits;
}
