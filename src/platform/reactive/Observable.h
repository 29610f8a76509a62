#pragma once
#include "platform/reactive/Observer.h"
#include "platform/reactive/Scheduler.h"
#include "platform/reactive/Stream.h"

namespace wb::reactive {

/// Streams on the game clock of one scheduler (see Scheduler for when time starts to count).
struct Observable {
    /// One value (0) after `seconds`, then complete.
    static Stream<long> Timer(Scheduler& scheduler, float seconds);
    /// 0, 1, 2, ... every `period` seconds, the first after one period; at most one per frame.
    static Stream<long> Interval(Scheduler& scheduler, float period);
    /// One value at the next frame's Tick, then complete.
    static Stream<Unit> NextFrame(Scheduler& scheduler);
};

} // namespace wb::reactive
