#pragma once
#include "platform/app/ApplicationPause.h"
#include "platform/core/Event.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

#include <chrono>
#include <optional>

/// Counts a number of seconds down, once a second, and tells at its start, stop, every tick and
/// completion (the tick after 0). Asked to, it also counts the time the program spent suspended,
/// measured on the wall clock.
class CountdownTimer : public wb::Component, public wb::IApplicationPauseHandler {
public:
    CountdownTimer() { SetFrameSteps(0); }

    /// Count on through suspensions (scene data).
    bool _processFocusEvents = false;
    wb::Event<CountdownTimer&> OnStart;
    wb::Event<CountdownTimer&> OnStop;
    wb::Event<CountdownTimer&> OnTick;
    wb::Event<CountdownTimer&> OnComplete;
    /// After a suspension longer than the count: the seconds by which it was overshot.
    wb::Event<int> OnRestored;

    [[nodiscard]] bool IsOn() const { return _run; }
    /// Seconds left (negative once completed), and the same split into hours, minutes and seconds.
    [[nodiscard]] int RemainingTotalSeconds() const { return remainingTotalSeconds; }
    [[nodiscard]] int RemainingHours() const { return remainingHours; }
    [[nodiscard]] int RemainingMinutes() const { return remainingMinutes; }
    [[nodiscard]] int RemainingSeconds() const { return remainingSeconds; }

    /// Counts `seconds` down; refused (logged) while running.
    void StartTimer(int seconds);
    void StopTimer();
    /// Starts again from the count of the last start.
    void RestartTimer();

    void OnApplicationPause(bool paused) override;

private:
    void CompleteTimer();
    void UpdateTimer(int seconds);
    void StopTickRoutine();
    wb::Routine TickRoutine();
    void StoreTime();
    void RestoreTime();

    int remainingTotalSeconds = 0;
    int remainingHours = 0;
    int remainingMinutes = 0;
    int remainingSeconds = 0;
    std::optional<std::chrono::system_clock::time_point> _suspendedTime;
    bool _run = false;
    int _targetSeconds = 0;
    int _tickRoutine = 0; // routine id, 0 when none
};
