/*
 * Runs coroutines and delayed calls on an engine stepped by hand in frames of 0.1 s. Start runs a
 * routine up to its first wait, and later frames resume it when that wait is over. Ticks and beeps
 * record what ran, and the tests check that routines end with their object, by Stop or by
 * finishing, and that named calls can be cancelled.
 */
#include "platform/routine/Routines.h"

#include <gtest/gtest.h>

namespace wb {
namespace {

class Blinker : public Component {
public:
    std::vector<float> ticks; // game time of each step
    int beeps = 0;
    void Beep() { ++beeps; }

    // Has no end of its own, so it runs until it is stopped or its object is hidden or destroyed.
    Routine EverySecond() {
        for (;;) {
            ticks.push_back(Clock().time);
            co_await WaitSeconds{1.0f};
        }
    }
    // Waits after the last tick as well. Frames(2) ticks at Start and in the first frame, then
    // finishes in the second.
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            ticks.push_back(Clock().time);
            co_await WaitFrame{};
        }
    }
};

class RoutineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry::Global().Component<Blinker>("Blinker").Operation("Beep", &Blinker::Beep);
    }
    // Rounds to whole frames: 0.6 s gives 6 and 3.05 s gives 31, one past the tick due at 3.0.
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 10.0f + 0.5f); i < n; ++i)
            engine.Frame(0.1f);
    }
    // Must stay first, since the members below are built from it in order. The Blinker is thus
    // added before SetUp registers its type.
    Engine engine{1};
    GameObject& go = engine.CreateObject("blinker");
    Blinker& blinker = go.AddComponent<Blinker>();
    Routines& routines = engine.Module<Routines>();
};

TEST_F(RoutineFixture, WaitSecondsFollowsGameTimeAndStartRunsToTheFirstWait) {
    routines.Start(blinker, blinker.EverySecond());
    ASSERT_EQ(blinker.ticks.size(), 1u) << "runs at once up to its first wait";
    Run(3.05f);
    ASSERT_EQ(blinker.ticks.size(), 4u);
    EXPECT_NEAR(blinker.ticks[1], 1.0f, 1e-4f);
    EXPECT_NEAR(blinker.ticks[3], 3.0f, 1e-4f);
}

TEST_F(RoutineFixture, RoutineEndsWhenItsObjectIsHiddenOrDestroyed) {
    const RoutineId id = routines.Start(blinker, blinker.EverySecond());
    go.SetActive(false);
    Run(2.0f);
    EXPECT_FALSE(routines.IsRunning(id));
    go.SetActive(true);
    Run(2.0f);
    EXPECT_EQ(blinker.ticks.size(), 1u) << "showing the object again does not revive it";

    GameObject& other = engine.CreateObject("other");
    auto& b2 = other.AddComponent<Blinker>();
    const RoutineId id2 = routines.Start(b2, b2.Frames(100));
    engine.Destroy(other);
    engine.Frame(0.1f);
    EXPECT_FALSE(routines.IsRunning(id2));
}

TEST_F(RoutineFixture, StopEndsOneRoutineAndFinishedRoutinesLeave) {
    const RoutineId forever = routines.Start(blinker, blinker.EverySecond());
    const RoutineId brief = routines.Start(blinker, blinker.Frames(2));
    engine.Frame(0.1f);
    engine.Frame(0.1f);
    EXPECT_FALSE(routines.IsRunning(brief));
    EXPECT_TRUE(routines.IsRunning(forever));
    routines.Stop(forever);
    Run(2.0f);
    EXPECT_FALSE(routines.IsRunning(forever));
}

TEST_F(RoutineFixture, DelayedAndRepeatingCallsByNameAndCancelByName) {
    routines.Invoke(blinker, "Beep", 0.5f);
    // The first number is the delay, the second the interval between repeats.
    routines.Invoke(blinker, "Beep", 1.0f, 1.0f);
    Run(0.6f);
    EXPECT_EQ(blinker.beeps, 1);
    Run(2.0f); // repeating call at 1.0, 2.0
    EXPECT_EQ(blinker.beeps, 3);
    EXPECT_TRUE(routines.IsInvoking(blinker, "Beep"));
    routines.CancelInvoke(blinker, "Beep");
    Run(2.0f);
    EXPECT_EQ(blinker.beeps, 3);
    EXPECT_FALSE(routines.IsInvoking(blinker, "Beep"));
}

TEST_F(RoutineFixture, NextFrameCallsRunAfterTheNextFrameUpdatesInRequestOrder) {
    std::vector<int> order;
    routines.CallNextFrame([&] {
        order.push_back(1);
        // Requested while the calls are being run, so it waits one more frame instead of joining
        // the current round.
        routines.CallNextFrame([&] { order.push_back(3); });
    });
    routines.CallNextFrame([&] { order.push_back(2); });
    engine.Frame(0.1f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    engine.Frame(0.1f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

} // namespace
} // namespace wb
