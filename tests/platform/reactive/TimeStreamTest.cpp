#include "FrameFixture.h"

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace wb::reactive {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

struct TimeStreams : test::FrameFixture {
    std::vector<long> fired;
    /// Runs frames of the given lengths; returns, per frame, how many values arrived in it.
    std::vector<int> Run(const std::vector<float>& frames) {
        std::vector<int> perFrame;
        for (float dt : frames) {
            const std::size_t before = fired.size();
            Frame(dt);
            perFrame.push_back(static_cast<int>(fired.size() - before));
        }
        return perFrame;
    }
};

TEST_F(TimeStreams, TimerWaitsItsFullTimeFromTheFrameThatMadeItThenCompletes) {
    // Made during frame 1's updates: frame 1's time had passed before it, so 0.5 s end with frame 3.
    Subscription timer = Observable::Timer(scheduler, 0.5f).Subscribe([&](long v) { fired.push_back(v); });
    EXPECT_THAT(Run({0.25f, 0.25f}), ElementsAre(0, 0));
    EXPECT_THAT(Run({0.25f, 0.25f, 1.0f}), ElementsAre(1, 0, 0));
    EXPECT_THAT(fired, ElementsAre(0));
    EXPECT_FALSE(timer.Active()) << "a timer completes after its value";
}

TEST_F(TimeStreams, TimerMadeInsideATickCountsFromTheNextTick) {
    std::vector<long> chained;
    Subscription second;
    Subscription first = Observable::Timer(scheduler, 0.25f).Subscribe([&](long) {
        second = Observable::Timer(scheduler, 0.25f).Subscribe([&](long v) { chained.push_back(v); });
    });
    Run({0.25f, 0.25f}); // the first fires at the end of frame 2
    EXPECT_THAT(chained, IsEmpty());
    Run({0.25f});
    EXPECT_THAT(chained, ElementsAre(0)) << "one frame of 0.25 s after the first fired";
}

TEST_F(TimeStreams, NextFrameFiresAtTheFollowingFrameAlsoWhenMadeByAQueuedHandler) {
    int fromUpdate = 0, fromDrain = 0;
    ReactiveProperty<int> result(0);
    CompositeDisposable bag;
    Observable::NextFrame(scheduler).Subscribe([&](Unit) { ++fromUpdate; }).AddTo(bag);
    result.ObserveOnMainThread(scheduler)
        .Subscribe(
            [&](int) { Observable::NextFrame(scheduler).Subscribe([&](Unit) { ++fromDrain; }).AddTo(bag); })
        .AddTo(bag);

    Frame(0.016f);
    EXPECT_EQ(fromUpdate, 0) << "not in the frame that made it";
    EXPECT_EQ(fromDrain, 0);
    Frame(0.016f);
    EXPECT_EQ(fromUpdate, 1);
    EXPECT_EQ(fromDrain, 1) << "made at frame 1's drain, fired at frame 2";
    Frame(0.016f);
    EXPECT_EQ(fromUpdate + fromDrain, 2);
}

struct IntervalCase {
    const char* name;
    float period;
    std::vector<float> frames;
    std::vector<int> valuesPerFrame;
};

class IntervalTiming : public TimeStreams, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(IntervalTiming, FiresOncePerPeriodAndAtMostOncePerFrame) {
    const IntervalCase& c = GetParam();
    Subscription interval =
        Observable::Interval(scheduler, c.period).Subscribe([&](long v) { fired.push_back(v); });
    EXPECT_THAT(Run(c.frames), ElementsAreArray(c.valuesPerFrame));
    for (std::size_t i = 0; i < fired.size(); ++i)
        EXPECT_EQ(fired[i], static_cast<long>(i)) << "values count 0, 1, 2, ...";
}

// Frame 1 is the frame that subscribed; its time does not count.
INSTANTIATE_TEST_SUITE_P(
    Reactive, IntervalTiming,
    ::testing::Values(
        IntervalCase{"FramesOfOnePeriod", 0.25f, {0.25f, 0.25f, 0.25f, 0.25f}, {0, 1, 1, 1}},
        // The 0.125 s past the first period count toward the second, so the rhythm does not drift.
        IntervalCase{"RemainderCarriesOver", 0.5f, {0.125f, 0.375f, 0.25f, 0.375f}, {0, 0, 1, 1}},
        // 0.25 + 1.0 passes two periods at once: one value, the missed period is dropped, and the
        // remainder (0.25) keeps the phase.
        IntervalCase{
            "JumpPastTwoPeriodsFiresOnce", 0.5f, {0.1f, 0.25f, 1.0f, 0.125f, 0.125f}, {0, 0, 1, 0, 1}},
        IntervalCase{"ZeroPeriodFiresEveryFrame", 0.0f, {0.01f, 0.01f, 0.01f}, {0, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimeStreams, BagClearedByTheFirstTickEndsEveryPendingReset) {
    // Shots each schedule a 0.25 s reset of the "shot" flag in one bag; the first reset clears
    // the bag, so the flag falls 0.25 s after the earliest pending shot and only once.
    CompositeDisposable disposables;
    int resets = 0;
    auto shoot = [&] {
        Observable::Interval(scheduler, 0.25f)
            .Subscribe([&](long) {
                ++resets;
                disposables.Clear();
            })
            .AddTo(disposables);
    };
    shoot();
    shoot(); // due in the same tick as the first, which clears it first
    Frame(0.125f);
    shoot();
    Run({0.125f, 0.125f, 0.125f, 0.125f, 0.125f});
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(disposables.Count(), 0u);

    shoot(); // the bag is usable again
    Run({0.125f, 0.125f, 0.125f});
    EXPECT_EQ(resets, 2);
}

TEST_F(TimeStreams, DisposedTimerNeverFiresAndDisposingTwiceIsSafe) {
    Subscription a = Observable::Timer(scheduler, 0.1f).Subscribe([&](long v) { fired.push_back(v); });
    Subscription b =
        Observable::Interval(scheduler, 0.1f).Subscribe([&](long v) { fired.push_back(v + 100); });
    Frame(0.1f);
    a.Dispose();
    a.Dispose();
    b.Dispose();
    Run({0.1f, 0.1f, 0.1f});
    EXPECT_THAT(fired, IsEmpty());
}

TEST(TimeStreamLifetime, TimerSubscriptionOutlivingItsSchedulerIsSafeToDispose) {
    Subscription sub;
    {
        Scheduler scheduler;
        sub = Observable::Interval(scheduler, 1.0f).Subscribe([](long) {});
    }
    sub.Dispose();
    sub.Dispose();
}

} // namespace
} // namespace wb::reactive
