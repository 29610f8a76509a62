/*
 * Tests a countdown that ticks on game time and corrects itself by the wall clock after a
 * suspension. The fixture writes every event with the remaining count into one list, so a single
 * comparison checks order, number and values. A count of N gives N + 1 ticks: it passes 0, ticks
 * once more at -1 and then completes. Frames of 0.25 s add up exactly, so whole seconds fall on
 * frame boundaries.
 */
#include "toolkit/timers/CountdownTimer.h"
#include "TimersFixture.h"
#include "support/LogRecorder.h"

#include <string>
#include <vector>

namespace {

/// A countdown whose events are written down as "start 3", "tick 2", "complete -1"...
class Countdown : public TimersFixture {
protected:
    Countdown() {
        timer._processFocusEvents = true;
        // Makes a listener that notes its event's name and the count at that moment. The inner
        // parentheses build a std::string first, since two char pointers cannot be added.
        const auto note = [this](const char* what) {
            return [this, what](CountdownTimer& t) {
                heard.push_back(what + (" " + std::to_string(t.RemainingTotalSeconds())));
            };
        };
        timer.OnStart.Add(note("start"));
        timer.OnStop.Add(note("stop"));
        timer.OnTick.Add(note("tick"));
        timer.OnComplete.Add(note("complete"));
        timer.OnRestored.Add([this](int over) { heard.push_back("restored " + std::to_string(over)); });
        // One frame before the test body lets the new component start up.
        Seconds(FRAME);
    }
    // Initialised from the engine, which the base class constructor has already made by then.
    CountdownTimer& timer = engine->CreateObject("Timer").AddComponent<CountdownTimer>();
    std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

TEST_F(Countdown, TicksEverySecondAndCompletesAfterTheTickBelowZero) {
    timer.StartTimer(3);
    EXPECT_TRUE(timer.IsOn());
    Seconds(1.0f);
    EXPECT_EQ(heard, (Heard{"start 3", "tick 2"}));
    // Three more seconds bring 1, 0 and -1, so a count of 3 takes 4 s to complete.
    Seconds(3.0f);
    EXPECT_EQ(heard, (Heard{"start 3", "tick 2", "tick 1", "tick 0", "tick -1", "complete -1"}));
    EXPECT_FALSE(timer.IsOn());
    Seconds(3.0f);
    EXPECT_EQ(heard.size(), 6u) << "no ticks after completion";
}

TEST_F(Countdown, LateFramesDoNotDelayTheLaterTicks) {
    timer.StartTimer(3);
    const float started = engine->Clock().time;
    std::vector<float> at;
    timer.OnTick.Add([&](CountdownTimer&) { at.push_back(engine->Clock().time - started); });
    // Frames of 0.24 s: each tick comes at the first frame past its whole second (a timer that
    // waited a second from each late tick would tick at 1.2, 2.4, 3.6 and 4.8).
    for (int i = 0; i < 20; ++i)
        engine->Frame(0.24f);
    // 20 frames cover 4.8 s. The first frames past 1, 2, 3 and 4 s are the 5th, 9th, 13th and
    // 17th, at 1.2, 2.16, 3.12 and 4.08.
    ASSERT_EQ(at.size(), 4u);
    EXPECT_NEAR(at[0], 1.2f, 1e-4f);
    EXPECT_NEAR(at[1], 2.16f, 1e-4f);
    EXPECT_NEAR(at[2], 3.12f, 1e-4f);
    EXPECT_NEAR(at[3], 4.08f, 1e-4f);
}

TEST_F(Countdown, SplitsTheCountIntoHoursMinutesAndSeconds) {
    // 3725 = 1 * 3600 + 2 * 60 + 5.
    timer.StartTimer(3725);
    EXPECT_EQ(timer.RemainingHours(), 1);
    EXPECT_EQ(timer.RemainingMinutes(), 2);
    EXPECT_EQ(timer.RemainingSeconds(), 5);
}

TEST_F(Countdown, StartingARunningTimerIsRefusedAndRestartBeginsAgain) {
    wb::test::LogRecorder log;
    timer.StartTimer(10);
    Seconds(2.0f);
    // The refused start logs an error and leaves the running count at 10 - 2 = 8.
    timer.StartTimer(99);
    EXPECT_EQ(log.Count(wb::log::Level::Error, "The timer is already running, you must stop it first"), 1);
    EXPECT_EQ(timer.RemainingTotalSeconds(), 8);
    timer.RestartTimer();
    EXPECT_EQ(timer.RemainingTotalSeconds(), 10);
    // If the routine from before the restart were still alive, both would tick and the count would
    // be 8.
    Seconds(1.0f);
    EXPECT_EQ(timer.RemainingTotalSeconds(), 9) << "one routine ticks, not two";
    timer.StopTimer();
    Seconds(2.0f);
    EXPECT_EQ(timer.RemainingTotalSeconds(), 9);
    EXPECT_EQ(heard.back(), "stop 9");
}

TEST_F(Countdown, ASuspensionIsTakenOffTheCountInWholeSeconds) {
    timer.StartTimer(10);
    heard.clear();
    // Only the 3 whole seconds of 3.5 are taken off. The timer stops at 10 and starts anew at 10 -
    // 3 = 7.
    Suspend(std::chrono::milliseconds(3500));
    EXPECT_EQ(heard, (Heard{"stop 10", "start 7"}));
    Seconds(1.0f);
    EXPECT_EQ(timer.RemainingTotalSeconds(), 6) << "the count goes on from 7";
}

TEST_F(Countdown, ASuspensionLongerThanTheCountCompletesItAndTellsTheOvershoot) {
    timer.StartTimer(8);
    heard.clear();
    // 10 s away against 8 left: the timer completes with the count still at 8, then reports the 2
    // s beyond it. No stop event is raised.
    Suspend(std::chrono::seconds(10));
    EXPECT_EQ(heard, (Heard{"complete 8", "restored 2"}));
    EXPECT_FALSE(timer.IsOn());
}

TEST_F(Countdown, SuspensionsAreIgnoredWhenNotAskedForOrNotRunning) {
    timer.StartTimer(10);
    timer._processFocusEvents = false;
    Suspend(std::chrono::seconds(4));
    EXPECT_EQ(timer.RemainingTotalSeconds(), 10);
    timer._processFocusEvents = true;
    timer.StopTimer();
    // Drops the events so far, including the stop just raised, so that anything heard afterwards
    // comes from the suspension.
    heard.clear();
    Suspend(std::chrono::seconds(4));
    EXPECT_TRUE(heard.empty());
}

TEST_F(Countdown, ANegativeCountCompletesAtOnceAndTheTimerCanRunAgain) {
    // Already below zero, so it completes inside StartTimer without a tick or a frame.
    timer.StartTimer(-1);
    EXPECT_EQ(heard, (Heard{"start -1", "complete -1"}));
    timer.StartTimer(1);
    Seconds(2.0f);
    EXPECT_EQ(heard.back(), "complete -1");
    EXPECT_EQ(heard.size(), 6u) << "start 1, tick 0, tick -1, complete -1";
}

} // namespace
