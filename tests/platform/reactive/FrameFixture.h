#pragma once
#include "platform/core/Clock.h"
#include "platform/reactive/Scheduler.h"

#include <gtest/gtest.h>

namespace wb::reactive::test {

/// A scheduler driven like the frame loop does. Code between two Frame calls stands for the
/// updates of the frame that the next Frame call closes.
struct FrameFixture : ::testing::Test {
    Scheduler scheduler;
    GameClock clock;

    /// Frame step 4 of a frame that took `deltaTime` seconds of game time.
    void Frame(float deltaTime) {
        clock.deltaTime = deltaTime;
        clock.time += deltaTime;
        ++clock.frameCount;
        scheduler.Tick(clock);
        scheduler.DrainMainThread();
    }
};

} // namespace wb::reactive::test
