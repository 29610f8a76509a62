// Checks that the streams' hot paths allocate nothing once warm.
#include "FrameFixture.h"
#include "support/AllocationCounter.h"

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"

#include <gtest/gtest.h>

namespace wb::reactive {
namespace {

struct HotPath : test::FrameFixture {};

TEST_F(HotPath, TickingHundredTimersAndTheMainThreadQueueDoesNotAllocate) {
    CompositeDisposable bag;
    long ticks = 0;
    // The periods cycle through 0.05, 0.1, 0.15 and 0.2 s, 25 timers each, so ticks fall on
    // different frames.
    for (int i = 0; i < 100; ++i)
        Observable::Interval(scheduler, 0.05f * static_cast<float>(1 + i % 4))
            .Subscribe([&](long) { ++ticks; })
            .AddTo(bag);
    ReactiveProperty<int> counter(0);
    int observed = 0;
    counter.ObserveOnMainThread(scheduler).Subscribe([&](int) { ++observed; }).AddTo(bag);
    for (int i = 0; i < 10; ++i) { // warm up the queues
        counter.SetValue(counter.Value() + 1);
        Frame(1.0f / 60.0f);
    }

    long allocated = 0;
    {
        wb::test::AllocationCounter allocations;
        for (int i = 0; i < 600; ++i) {
            counter.SetValue(counter.Value() + 1);
            Frame(1.0f / 60.0f);
        }
        // The count is taken before the expectations run, so their own allocations are not
        // included.
        allocated = allocations.Count();
    }
    EXPECT_EQ(allocated, 0);
    // Shows that the timers really fired; a loop in which nothing ticked would also allocate
    // nothing.
    EXPECT_GT(ticks, 6000);
    // The current value at subscription, 10 warm-up writes and 600 measured ones make 611.
    EXPECT_EQ(observed, 611);
}

} // namespace
} // namespace wb::reactive
