#include "toolkit/timers/DateTimeHelper.h"

#include <ctime>

namespace {

/// Seconds of the local civil time of `t` counted from 1 January 2013 00:00.
long long LocalSecondsSince2013(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    const std::chrono::year_month_day date{std::chrono::year(local.tm_year + 1900),
                                           std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                           std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    const std::chrono::year_month_day epoch{std::chrono::year(2013), std::chrono::January,
                                            std::chrono::day(1)};
    const auto days = (std::chrono::sys_days(date) - std::chrono::sys_days(epoch)).count();
    return days * 86400LL + local.tm_hour * 3600LL + local.tm_min * 60LL + local.tm_sec;
}

} // namespace

int DateTimeHelper::GetNowSeconds(std::chrono::system_clock::time_point now) {
    // Whole seconds first: the fraction of the present second is dropped, as truncation wants.
    const auto whole = std::chrono::floor<std::chrono::seconds>(now);
    return static_cast<int>(LocalSecondsSince2013(std::chrono::system_clock::to_time_t(whole)));
}
