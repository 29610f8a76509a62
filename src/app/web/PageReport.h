#pragma once
#include "platform/scene/Engine.h"

#include <deque>
#include <string>

namespace wb::app::web {

/// What the page tells about itself to whoever asks (the browser test, a curious player's console):
/// whether the game runs, the battle's state and how fast frames come.
class PageReport {
public:
    /// Frames the timing figures cover: about two seconds.
    static constexpr std::size_t WINDOW = 120;

    /// One frame shown: `intervalMs` since the last, of which `cpuMs` were the game's own work.
    void Frame(double intervalMs, double cpuMs);
    /// One JSON object: "frames", "sinceStartMs" (page start to the first frame), "paused" (the page is
    /// hidden or has lost the focus), "battle", "hero"
    /// ([x, z] or null), "enemies", and "frameMs" and "cpuMs" with "mean" and "p95" of the last frames.
    [[nodiscard]] std::string ToJson(Engine& engine, double firstFrameMs) const;

private:
    long frames = 0;
    std::deque<double> intervals;
    std::deque<double> cpu;
};

} // namespace wb::app::web
