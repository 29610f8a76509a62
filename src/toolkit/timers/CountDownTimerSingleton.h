#pragma once
// The single-instance count up. Its file is not named after the class: "CountDownTimer.h" would
// differ from "CountdownTimer.h" only in case.
#include "base/MonoSingleton.h"
#include "platform/app/ApplicationPause.h"
#include "platform/core/Event.h"

#include <string>

/// Counts seconds up towards a total, one a second, and keeps its start moment and total in the
/// preference store, so a count started in one program run goes on in the next (the time the
/// program was closed counts). It also hands out time blocks: how many whole intervals have passed
/// since the last request.
class CountDownTimer : public MonoSingleton<CountDownTimer>, public wb::IApplicationPauseHandler {
public:
    CountDownTimer() { SetFrameSteps(0); }

    /// Raised at every second of the count: the seconds counted, at the start, at the end.
    wb::Event<int, bool, bool> OnTimer;
    /// Length of one time block and the default increment (s).
    int TimeIntervalInSeconds = 1800;
    /// Prefix of the preference keys.
    std::string timerName;

    /// Not counting.
    [[nodiscard]] bool Completed() const { return !startedNow; }
    [[nodiscard]] int TotalSeconds() const { return totalSeconds; }
    /// Seconds still to go.
    [[nodiscard]] int LastSeconds() const { return totalSeconds - curSeconds; }
    [[nodiscard]] int CurrentSeconds() const { return curSeconds; }

    /// Whole intervals passed since the last request (never negative; none while the interval is not
    /// positive).
    int RequestTimeBlocks();
    /// Lengthens the count by `incSeconds` (0: one interval), starting a new one when stopped.
    void IncTimer(int incSeconds);
    /// Stops and forgets the count (the block count of the last request stays).
    void ResetTimer();
    /// Ends the count where it stands, as if it were complete.
    void StopTimer();

    /// The repeating delayed call of the count.
    void _OnTimer();
    static constexpr const char* ON_TIMER = "_OnTimer";

    void OnApplicationPause(bool paused) override;

protected:
    void Start() override;

private:
    void StartTimer();
    [[nodiscard]] std::string Key(const char* suffix) const { return timerName + suffix; }
    [[nodiscard]] int Now() const;

    int totalSeconds = 0;
    int curSeconds = 0;
    bool startedNow = false;
    int lastReqTimeBlocks = 0;
    /// The start moment in seconds of DateTimeHelper, as stored under "_StartTime".
    int startTime = 0;
};
