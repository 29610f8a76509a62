/*
 * Checks delivery through the scheduler's main-thread queue: values are queued when written and
 * reach the handler only in DrainMainThread. The tests call the drain directly, without running
 * frames, to control what is still waiting when a subscription, its owner, its source or the
 * scheduler goes away. Ending a subscription drops its waiting values, while the death of the
 * source does not.
 */
#include "FrameFixture.h"

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace wb::reactive {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct MainThreadObservation : test::FrameFixture {
    // Holds 1 from the start, so subscribing already puts one value in the queue.
    ReactiveProperty<int> level{1};
    std::vector<int> seen;
};

TEST_F(MainThreadObservation, CurrentValueAndChangesArriveAtTheDrainNeverInsideTheWrite) {
    Subscription sub = level.ObserveOnMainThread(scheduler).Subscribe([&](int x) { seen.push_back(x); });
    EXPECT_THAT(seen, IsEmpty()) << "even the current value waits for the queue";
    level.SetValue(2);
    level.SetValue(3);
    EXPECT_THAT(seen, IsEmpty());

    scheduler.DrainMainThread();
    EXPECT_THAT(seen, ElementsAre(1, 2, 3)) << "every value, in the order written";
    // A delivered value leaves the queue, so a second drain adds nothing.
    scheduler.DrainMainThread();
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
}

TEST_F(MainThreadObservation, ValueWrittenDuringTheDrainWaitsForTheNextDrain) {
    // A handler that writes what it observes would loop for ever if the drain took new values.
    Subscription sub = level.ObserveOnMainThread(scheduler).Subscribe([&](int x) {
        seen.push_back(x);
        // The first drain delivers 1 and queues 2; the second delivers 2 and queues 3, which is
        // still waiting when the test ends.
        level.SetValue(x + 1);
    });
    scheduler.DrainMainThread();
    EXPECT_THAT(seen, ElementsAre(1));
    scheduler.DrainMainThread();
    EXPECT_THAT(seen, ElementsAre(1, 2));
}

TEST_F(MainThreadObservation, DisposedSubscriptionDropsItsQueuedValues) {
    Subscription sub = level.ObserveOnMainThread(scheduler).Subscribe([&](int x) { seen.push_back(x); });
    level.SetValue(2);
    // Both the initial 1 and the written 2 are waiting here, and neither may arrive later.
    sub.Dispose();
    level.SetValue(3);
    scheduler.DrainMainThread();
    EXPECT_THAT(seen, IsEmpty());
    sub.Dispose();
}

TEST_F(MainThreadObservation, HandlerDisposingAnotherSubscriptionStopsItsPendingValues) {
    CompositeDisposable bag;
    std::vector<int> other;
    level.ObserveOnMainThread(scheduler)
        .Subscribe([&](int x) {
            seen.push_back(x);
            // The queue holds 1 for each subscriber, then 2 for each. Clearing at the first
            // delivery ends both subscriptions, including the one whose handler is running, so the
            // other three deliveries are dropped.
            bag.Clear();
        })
        .AddTo(bag);
    level.ObserveOnMainThread(scheduler).Subscribe([&](int x) { other.push_back(x); }).AddTo(bag);
    level.SetValue(2);
    scheduler.DrainMainThread();
    EXPECT_THAT(seen, ElementsAre(1));
    EXPECT_THAT(other, IsEmpty());
}

TEST_F(MainThreadObservation, TiedSubscriptionEndsWithItsOwner) {
    Life owner;
    // No handle is kept; tying to the owner's watch is what keeps the subscription alive past this
    // statement.
    level.ObserveOnMainThread(scheduler).Subscribe([&](int x) { seen.push_back(x); }).TieTo(owner.Watch());
    scheduler.DrainMainThread();
    level.SetValue(2);
    owner.End(); // gone before the queued 2 is delivered
    scheduler.DrainMainThread();
    level.SetValue(3);
    scheduler.DrainMainThread();
    EXPECT_THAT(seen, ElementsAre(1));
}

TEST_F(MainThreadObservation, SourceThatDiesLeavesTheSubscriptionSafeToDispose) {
    // The optional lets the test destroy the source at a chosen moment while the subscription and
    // scheduler live on.
    std::optional<Subject<int>> hits(std::in_place);
    Subscription sub = hits->ObserveOnMainThread(scheduler).Subscribe([&](int x) { seen.push_back(x); });
    hits->OnNext(7);
    hits.reset();
    scheduler.DrainMainThread();
    sub.Dispose();
    sub.Dispose();
    EXPECT_THAT(seen, ElementsAre(7)) << "a value queued before the source died still arrives";
}

TEST(MainThreadScheduler, WriteAfterTheSchedulerIsGoneIsDropped) {
    ReactiveProperty<int> level(1);
    std::vector<int> seen;
    // Declared outside the block so that it outlives the scheduler. The initial 1 is still queued
    // when the scheduler goes, and is never delivered.
    Subscription sub;
    {
        Scheduler scheduler;
        sub = level.ObserveOnMainThread(scheduler).Subscribe([&](int x) { seen.push_back(x); });
    }
    level.SetValue(2);
    EXPECT_FALSE(sub.Active());
    EXPECT_THAT(seen, IsEmpty());
}

} // namespace
} // namespace wb::reactive
