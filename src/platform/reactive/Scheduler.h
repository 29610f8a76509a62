#pragma once
#include "platform/core/Clock.h"
#include "platform/core/Liveness.h"
#include "platform/reactive/Observer.h"
#include "platform/reactive/Subscription.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace wb::reactive {

namespace detail {
class TimerNode;

/// A subscriber that waits in the main-thread queue; each queue entry stands for one value.
class MainThreadSlot : public SubscriptionState {
public:
    virtual void DeliverNext() = 0;
};
} // namespace detail

/// Drives the time-based streams and the main-thread queue of one engine. The frame loop calls
/// Tick and then DrainMainThread at frame step 4, after the frame's updates. Main thread only.
///
/// Time counts from the frame after the one that subscribed: a timer made during a frame's
/// updates ignores that frame's time, which passed before it existed, and one made inside Tick or
/// DrainMainThread counts from the next Tick. So "after n seconds" is n seconds of game time.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    /// Advances every timer by the frame time (clock.deltaTime) and emits those that are due, in
    /// subscription order. Timers made while it runs wait for the next Tick.
    void Tick(const GameClock& clock);
    /// Delivers the values that ObserveOnMainThread queued, in the order they were written. Values
    /// queued while it runs wait for the next drain, so a feedback loop cannot hold up the frame.
    void DrainMainThread();

    /// Calls onTick(0) once `delay` seconds of game time have passed, then completes. A delay of
    /// 0 or less fires at the next Tick.
    [[nodiscard]] Subscription After(float delay, Observer<long> onTick);
    /// Calls onTick(0), onTick(1), ... every `period` seconds of game time. It fires at most once
    /// per Tick: a frame that jumps past several periods fires once, drops the periods it missed
    /// and keeps the phase. A period of 0 or less fires at every Tick.
    [[nodiscard]] Subscription Every(float period, Observer<long> onTick);

    /// Queues one value of `slot` for the next drain (used by ObserveOnMainThread).
    void PostToMainThread(std::shared_ptr<detail::MainThreadSlot> slot);
    /// Reads dead once the scheduler is destroyed, so late writes are dropped instead of queued.
    [[nodiscard]] LifeWatch Watch() const { return life.Watch(); }

private:
    Subscription AddTimer(float due, bool repeat, Observer<long> onTick);

    std::vector<std::shared_ptr<detail::TimerNode>> timers;
    std::vector<std::shared_ptr<detail::MainThreadSlot>> queue;
    std::vector<std::shared_ptr<detail::MainThreadSlot>> delivering;
    std::uint64_t ticks = 0;
    bool ticking = false;
    bool draining = false;
    Life life;
};

} // namespace wb::reactive
