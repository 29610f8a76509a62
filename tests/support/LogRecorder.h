#pragma once
#include "platform/core/Log.h"

#include <string>
#include <vector>

namespace wb::test {

/// Records every logged line while alive, so a test can assert the exact texts.
class LogRecorder {
public:
    struct Line {
        log::Level level;
        std::string text;
    };

    LogRecorder();

    const std::vector<Line>& Lines() const { return lines; }
    /// Number of lines at the given level whose text equals `text` exactly.
    int Count(log::Level level, const std::string& text) const;
    /// Number of lines at the given level.
    int Count(log::Level level) const;

private:
    std::vector<Line> lines;
    log::Capture capture;
};

} // namespace wb::test
