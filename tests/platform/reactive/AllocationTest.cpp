// Counts heap allocations of the whole test program, so hot paths can be checked for none.
#include "FrameFixture.h"

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {
long allocations = 0;
bool counting = false;
} // namespace

void* operator new(std::size_t size) {
    if (counting)
        ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
// GCC takes the free() in a replaced operator delete for a mismatch; here it is the pair's own malloc.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t /*size*/) noexcept {
    std::free(p);
}

namespace wb::reactive {
namespace {

struct HotPath : test::FrameFixture {};

TEST_F(HotPath, TickingHundredTimersAndTheMainThreadQueueDoesNotAllocate) {
    CompositeDisposable bag;
    long ticks = 0;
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

    allocations = 0;
    counting = true;
    for (int i = 0; i < 600; ++i) {
        counter.SetValue(counter.Value() + 1);
        Frame(1.0f / 60.0f);
    }
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(ticks, 6000);
    EXPECT_EQ(observed, 611);
}

} // namespace
} // namespace wb::reactive
