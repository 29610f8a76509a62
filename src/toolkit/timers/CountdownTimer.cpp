/*
 * Counts down in a routine that ticks once a second and reports through events. StartTimer
 * publishes the first value and launches TickRoutine, which ends through CompleteTimer; StopTimer
 * ends it early. With focus events on, a pause stores the wall-clock time and the resume either
 * completes the count or restarts it with what is left.
 */
#include "toolkit/timers/CountdownTimer.h"

#include "platform/app/WallClock.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/routine/Routines.h"

void CountdownTimer::UpdateTimer(int s) {
    remainingTotalSeconds = s;
    // 3725 seconds split into 1 hour, 2 minutes and 5 seconds.
    remainingHours = static_cast<int>(static_cast<float>(s) / 3600.0f);
    remainingMinutes = static_cast<int>(static_cast<float>(s % 3600) / 60.0f);
    remainingSeconds = s % 3600 % 60;
}

void CountdownTimer::StartTimer(int seconds) {
    if (_run) {
        wb::log::Error("The timer is already running, you must stop it first");
        return;
    }
    // Set before OnStart, so its handlers see the timer as on and a nested start is refused.
    _run = true;
    _targetSeconds = seconds;
    UpdateTimer(seconds);
    OnStart.Invoke(*this);
    // A negative count completes inside Start, which then hands back no routine, and a routine ends
    // when its object is hidden: either way a later start runs a new one.
    auto& routines = GetEngine().Module<wb::Routines>();
    if (!routines.IsRunning(_tickRoutine))
        _tickRoutine = routines.Start(*this, TickRoutine());
}

wb::Routine CountdownTimer::TickRoutine() {
    int s = _targetSeconds;
    if (s < 0) {
        CompleteTimer();
        co_return;
    }
    // Each tick is due a whole number of seconds after the start, so late frames do not add up.
    const float start = Clock().time;
    for (int ticks = 1;; ++ticks) {
        // If the start was at 10.0 and the third tick is awaited at 12.1, the wait is 0.9 seconds.
        co_await wb::WaitSeconds{start + static_cast<float>(ticks) - Clock().time};
        --s;
        UpdateTimer(s);
        OnTick.Invoke(*this);
        // Zero is still shown for a second: a count of 2 ticks at 1, 0 and -1, and completes on
        // the last.
        if (s < 0) {
            CompleteTimer();
            co_return;
        }
    }
}

void CountdownTimer::StopTickRoutine() {
    if (_tickRoutine == 0)
        return;
    GetEngine().Module<wb::Routines>().Stop(_tickRoutine);
    _tickRoutine = 0;
}

void CountdownTimer::CompleteTimer() {
    _run = false;
    OnComplete.Invoke(*this);
    StopTickRoutine();
}

void CountdownTimer::StopTimer() {
    _run = false;
    OnStop.Invoke(*this);
    StopTickRoutine();
}

void CountdownTimer::RestartTimer() {
    if (_run)
        StopTimer();
    StartTimer(_targetSeconds);
}

void CountdownTimer::OnApplicationPause(bool paused) {
    if (!_processFocusEvents || !_run)
        return;
    if (paused)
        StoreTime();
    else
        RestoreTime();
}

void CountdownTimer::StoreTime() {
    _suspendedTime = GetEngine().Module<wb::WallClock>().Now();
}

void CountdownTimer::RestoreTime() {
    if (!_suspendedTime)
        return;
    const auto away = GetEngine().Module<wb::WallClock>().Now() - *_suspendedTime;
    const int elapsed = static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(away).count());
    // With 10 seconds left and 25.7 away, elapsed is 25 and the result -15, so OnRestored reports
    // 15.
    const int s = remainingTotalSeconds - elapsed;
    if (s <= 0) {
        CompleteTimer();
        OnRestored.Invoke(-s);
        return;
    }
    // StartTimer refuses a running timer, so it is stopped first; listeners therefore get OnStop
    // and OnStart on a resume. The shortened count also becomes the one RestartTimer uses.
    StopTimer();
    StartTimer(s);
}
