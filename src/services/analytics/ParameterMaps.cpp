/*
 * Converts loose parameter lists into the keyed fields and numbers that the back-ends take.
 */
#include "services/analytics/ParameterMaps.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

AnalyticsFields PairsToFields(const AnalyticsParams& prms) {
    AnalyticsFields fields;
    // Testing i + 1 instead of subtracting from size() keeps an empty list from wrapping round the
    // unsigned size.
    for (std::size_t i = 0; i + 1 < prms.size(); i += 2) {
        fields[ToText(prms[i])] = prms[i + 1];
    }
    return fields;
}

std::optional<AnalyticsFields> PlatformParameters(const AnalyticsParams& prms) {
    if (prms.empty()) {
        return std::nullopt;
    }
    if (prms.size() == 1) {
        return AnalyticsFields{{"prm", ToText(prms[0])}};
    }
    return PairsToFields(prms);
}

std::optional<float> ReadAsFloat(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtof sets errno only on an error, so an old ERANGE would otherwise reject a good number.
    errno = 0;
    const float value = std::strtof(begin, &end);
    if (end == begin || errno == ERANGE || !std::isfinite(value)) {
        return std::nullopt;
    }
    // strtof skips leading white space itself, so only the trailing part is handled here: "1.5 "
    // reads as 1.5, "1.5x" gives nothing.
    while (*end == ' ' || *end == '\t') {
        ++end;
    }
    if (*end != 0) {
        return std::nullopt;
    }
    return value;
}
