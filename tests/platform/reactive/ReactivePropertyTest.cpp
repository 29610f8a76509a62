/*
 * Checks the direct form of the streams, where handlers run inside Subscribe, SetValue or OnNext
 * with no queue between. A property hands its current value to each new subscriber and then its
 * changes, while a subject only passes on later events. The rest covers how a subscription ends:
 * by Dispose, by losing its handle, with a tied owner or with its bag, even in the middle of a
 * notification.
 */
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Subject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace wb::reactive {
namespace {

using ::testing::ElementsAre;

TEST(ReactiveProperty, NewSubscriberReceivesCurrentValueAtOnceThenEveryChange) {
    ReactiveProperty<int> level(1);
    const IReadOnlyReactiveProperty<int>& view = level;
    std::vector<int> seen;
    Subscription sub = view.Subscribe([&](int x) { seen.push_back(x); });
    EXPECT_THAT(seen, ElementsAre(1)) << "the current value arrives inside Subscribe";

    level.SetValue(2);
    level.SetValue(3);
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
    EXPECT_EQ(view.Value(), 3);
}

TEST(ReactiveProperty, EqualWriteNotifiesNobody) {
    // Starts at 99.5 so that the first write of 100 is a real change and only the second is a
    // repeat.
    ReactiveProperty<float> life(99.5f);
    int calls = 0;
    Subscription sub = life.Subscribe([&](float) { ++calls; });
    life.SetValue(100.0f);
    life.SetValue(100.0f);
    EXPECT_EQ(calls, 2) << "the current value and the one change; the repeated 100 is silent";
}

TEST(ReactiveProperty, WriteFromInsideACallbackLeavesEverySubscriberOnTheLatestValue) {
    ReactiveProperty<int> wave(0);
    std::vector<int> first, second;
    // The first subscriber clamps the value; the second must not be told the unclamped 12 last.
    Subscription a = wave.Subscribe([&](int x) {
        // The nested write calls this handler again with 9, which is not above 9, so the recursion
        // ends there.
        first.push_back(x);
        if (x > 9)
            wave.SetValue(9);
    });
    Subscription b = wave.Subscribe([&](int x) { second.push_back(x); });
    wave.SetValue(12);
    EXPECT_THAT(first, ElementsAre(0, 12, 9));
    // 12 is skipped for the second subscriber. Delivering it after the 9 would leave that
    // subscriber on a value the property no longer holds.
    EXPECT_THAT(second, ElementsAre(0, 9));
}

TEST(Subscription, DisposeStopsDeliveryAndIsSafeTwiceAndAfterTheSourceDied) {
    std::vector<int> seen;
    Subscription sub;
    {
        ReactiveProperty<int> kills(0);
        sub = kills.Subscribe([&](int x) { seen.push_back(x); });
        kills.SetValue(1);
        sub.Dispose();
        sub.Dispose();
        kills.SetValue(2);
        EXPECT_FALSE(sub.Active());

        // The ended handle is reused for a new subscription. It receives the current value 2 at
        // once, recorded as 20, which shows that the 2 never came through the first one.
        sub = kills.Subscribe([&](int x) { seen.push_back(x * 10); });
    }
    sub.Dispose(); // the property is gone
    sub.Dispose();
    EXPECT_THAT(seen, ElementsAre(0, 1, 20));
}

TEST(Subscription, DroppedHandleEndsTheSubscription) {
    ReactiveProperty<int> coins(0);
    int calls = 0;
    {
        Subscription sub = coins.Subscribe([&](int) { ++calls; });
    }
    coins.SetValue(5);
    // The one call is the current value at subscription; the write of 5 comes after the handle has
    // gone.
    EXPECT_EQ(calls, 1);
}

TEST(Subscription, TiedToAWatchStopsCallingOnceTheOwnerIsGone) {
    ReactiveProperty<int> level(1);
    std::vector<int> seen;
    Life owner;
    // Without TieTo the temporary handle would end the subscription at the end of this statement.
    level.Subscribe([&](int x) { seen.push_back(x); }).TieTo(owner.Watch());
    level.SetValue(2);
    owner.End();
    level.SetValue(3);
    EXPECT_THAT(seen, ElementsAre(1, 2))
        << "the handle was dropped, yet the subscription ran until the owner died";
}

TEST(Subject, DeliversToCurrentSubscribersAndSurvivesDisposalDuringNotification) {
    Subject<Unit> shot;
    CompositeDisposable bag;
    int first = 0, second = 0, late = 0;
    shot.Subscribe([&](Unit) {
            ++first;
            bag.Clear(); // ends both, from inside the first one's callback
        })
        .AddTo(bag);
    shot.Subscribe([&](Unit) { ++second; }).AddTo(bag);
    Subscription lateSub;
    shot.OnNext();
    // Subscribes between the two notifications, so it hears only the second.
    lateSub = shot.Subscribe([&](Unit) { ++late; });
    shot.OnNext();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "cleared before its turn in the same notification";
    EXPECT_EQ(late, 1) << "a subject holds no value: a new subscriber hears only later ones";
}

TEST(CompositeDisposable, DestructionEndsItsSubscriptionsAndClearKeepsItUsable) {
    ReactiveProperty<int> xp(0);
    int calls = 0;
    {
        CompositeDisposable bag;
        xp.Subscribe([&](int) { ++calls; }).AddTo(bag);
        bag.Clear();
        xp.SetValue(1);
        xp.Subscribe([&](int) { ++calls; }).AddTo(bag);
        // The subscription ended by Clear no longer counts; only the new one is held.
        EXPECT_EQ(bag.Count(), 1u);
    }
    xp.SetValue(2);
    EXPECT_EQ(calls, 2) << "one current value per subscription, no changes after clear or destruction";
}

} // namespace
} // namespace wb::reactive
