/*
 * Wraps the scheduler's timers as streams: each Subscribe starts a timer of its own, and the
 * stream refers to the scheduler without owning it.
 */
#include "platform/reactive/Observable.h"

namespace wb::reactive {

Stream<long> Observable::Timer(Scheduler& scheduler, float seconds) {
    return Stream<long>(
        [&scheduler, seconds](Observer<long> onNext) { return scheduler.After(seconds, std::move(onNext)); });
}

Stream<long> Observable::Interval(Scheduler& scheduler, float period) {
    return Stream<long>(
        [&scheduler, period](Observer<long> onNext) { return scheduler.Every(period, std::move(onNext)); });
}

Stream<Unit> Observable::NextFrame(Scheduler& scheduler) {
    return Stream<Unit>([&scheduler](Observer<Unit> onNext) {
        // A delay of 0 is due on the first Tick that counts.
        return scheduler.After(0.0f, [onNext = std::move(onNext)](const long&) { onNext(Unit{}); });
    });
}

} // namespace wb::reactive
