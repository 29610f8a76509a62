#pragma once
#include "services/analytics/AnalyticsTypes.h"

#include <optional>
#include <string>

/// Maps the text of element 2i to element 2i + 1 for every whole pair; an odd last element is ignored and
/// a later equal key replaces an earlier one.
AnalyticsFields PairsToFields(const AnalyticsParams& prms);

/// The platform service's parameters: one element gives {"prm": its text}, none gives nothing to send,
/// more give the pairs.
std::optional<AnalyticsFields> PlatformParameters(const AnalyticsParams& prms);

/// The text as a 32-bit float, when all of it (surrounding spaces aside) reads as a finite number.
std::optional<float> ReadAsFloat(const std::string& text);
