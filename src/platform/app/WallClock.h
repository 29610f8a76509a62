#pragma once
#include "platform/scene/Engine.h"

#include <chrono>
#include <functional>

namespace wb {

/// The date and time of the world outside, which runs on while the program is suspended or closed
/// (the game clock does not). Tests give it a source of their own.
class WallClock : public EngineModule {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    explicit WallClock(Engine&) {}

    [[nodiscard]] TimePoint Now() const { return source ? source() : std::chrono::system_clock::now(); }
    /// Replaces the system clock; an empty source restores it.
    void SetSource(std::function<TimePoint()> value) { source = std::move(value); }

private:
    std::function<TimePoint()> source;
};

} // namespace wb
