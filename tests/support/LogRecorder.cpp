/*
 * Copies captured log lines into a list and counts them by level, or by level and exact text.
 */
#include "support/LogRecorder.h"

#include <algorithm>

namespace wb::test {

// The callback writes to lines, which is declared before capture and therefore exists first and is
// destroyed last.
LogRecorder::LogRecorder()
    : capture([this](log::Level level, std::string_view text) {
          lines.push_back({level, std::string(text)});
      }) {}

int LogRecorder::Count(log::Level level, const std::string& text) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const Line& l) { return l.level == level && l.text == text; }));
}

int LogRecorder::Count(log::Level level) const {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const Line& l) { return l.level == level; }));
}

} // namespace wb::test
