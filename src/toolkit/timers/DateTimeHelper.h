#pragma once
#include <chrono>

/// Dates as the timers count them.
struct DateTimeHelper {
    /// Whole seconds from 1 January 2013 00:00 to `now`, both in local time (the difference of the
    /// two wall-clock readings, truncated).
    [[nodiscard]] static int GetNowSeconds(std::chrono::system_clock::time_point now);
    /// The same for the present moment.
    [[nodiscard]] static int GetNowSeconds() { return GetNowSeconds(std::chrono::system_clock::now()); }
};
