/*
 * Runs timers and the main-thread queue from two calls in each frame. Tick walks the timer nodes,
 * which add up frame time themselves and emit when due; DrainMainThread hands out one value for
 * each queued slot. Both raise a flag while they run, which blocks re-entry and also tells
 * AddTimer from which tick a new timer may count.
 */
#include "platform/reactive/Scheduler.h"

#include <cassert>
#include <cmath>

namespace wb::reactive {

namespace detail {

class TimerNode final : public SubscriptionState {
public:
    TimerNode(float due, bool repeat, std::uint64_t firstTick, Observer<long> onTick)
        : due(due), repeat(repeat), firstTick(firstTick), onTick(std::move(onTick)) {}

    /// Counts the frame time from `firstTick` on and emits when due.
    void Advance(std::uint64_t tick, float deltaTime) {
        // Live also ends a timer whose tied owner is gone, so that timer is disposed here and
        // dropped after the loop.
        if (tick < firstTick || !Live())
            return;
        elapsed += deltaTime;
        if (elapsed < due)
            return;
        if (!repeat) {
            Dispose(); // completes before the call, so the callback already reads it as finished
            onTick(0);
            return;
        }
        // The remainder keeps the phase: with a period of 0.5 and 1.3 elapsed it fires once and
        // carries 0.3 over. A period of 0 skips fmod, which would give NaN.
        elapsed = due > 0.0f ? std::fmod(elapsed, due) : 0.0f;
        onTick(count++);
    }

private:
    const float due;
    const bool repeat;
    const std::uint64_t firstTick;
    Observer<long> onTick;
    float elapsed = 0.0f;
    long count = 0;
};

} // namespace detail

Scheduler::~Scheduler() = default;

void Scheduler::Tick(const GameClock& clock) {
    assert(!ticking && "Scheduler::Tick called from inside itself");
    if (ticking)
        return;
    ticking = true;
    ++ticks;
    const std::size_t count = timers.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Callbacks may add timers (the vector may move) but never remove one before Compact.
        detail::TimerNode* timer = timers[i].get();
        timer->Advance(ticks, clock.deltaTime);
    }
    ticking = false;
    // Disposed timers go only after the loop, since erasing earlier would shift the indexes and
    // could free a node whose callback is still running.
    std::erase_if(timers, [](const std::shared_ptr<detail::TimerNode>& t) { return t->Disposed(); });
}

void Scheduler::DrainMainThread() {
    if (draining)
        return;
    draining = true;
    // Swapping the two lists lets both keep their capacity from frame to frame.
    delivering.swap(queue);
    for (const std::shared_ptr<detail::MainThreadSlot>& slot : delivering) // new values go to `queue`
        slot->DeliverNext();
    delivering.clear();
    draining = false;
}

Subscription Scheduler::After(float delay, Observer<long> onTick) {
    return AddTimer(delay, false, std::move(onTick));
}

Subscription Scheduler::Every(float period, Observer<long> onTick) {
    return AddTimer(period, true, std::move(onTick));
}

void Scheduler::PostToMainThread(std::shared_ptr<detail::MainThreadSlot> slot) {
    queue.push_back(std::move(slot));
}

Subscription Scheduler::AddTimer(float due, bool repeat, Observer<long> onTick) {
    // With ticks at 10, a timer made before Tick 11 skips that tick and starts at 12. Inside Tick
    // 11 or the drain after it, ticks is already 11, so adding 1 gives the same 12.
    const std::uint64_t firstTick = (ticking || draining) ? ticks + 1 : ticks + 2;
    timers.push_back(std::make_shared<detail::TimerNode>(due, repeat, firstTick, std::move(onTick)));
    return Subscription(timers.back());
}

} // namespace wb::reactive
