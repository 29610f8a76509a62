/*
 * Runs a count of seconds that survives a restart by storing its start moment and total instead of
 * its progress. Start rebuilds the progress from the wall clock, IncTimer opens or lengthens a
 * count, and both go through StartTimer, whose repeating call advances it in _OnTimer until the
 * total is reached.
 */
#include "toolkit/timers/CountDownTimerSingleton.h"

#include "platform/app/WallClock.h"
#include "platform/prefs/PreferencesModule.h"
#include "platform/routine/Routines.h"
#include "toolkit/timers/DateTimeHelper.h"

#include <algorithm>

namespace {
const char* START_TIME = "_StartTime";
const char* TOTAL_SECONDS = "_TotalSeconds";
const char* REQUEST_TIME_BLOCKS = "_RequestTimeBlocks";

/// The program's store; without one the count lives in memory only.
wb::Preferences* Store(const wb::Component& c) {
    return c.GetEngine().Module<wb::PreferencesModule>().Store();
}
} // namespace

int CountDownTimer::Now() const {
    return DateTimeHelper::GetNowSeconds(GetEngine().Module<wb::WallClock>().Now());
}

void CountDownTimer::Start() {
    const wb::Preferences* prefs = Store(*this);
    if (!prefs)
        return;
    // Read before the early return, because the block count outlives ResetTimer, which deletes
    // only the other two keys.
    lastReqTimeBlocks = prefs->GetInt(Key(REQUEST_TIME_BLOCKS), 0);
    if (!prefs->HasKey(Key(START_TIME)))
        return;
    totalSeconds = prefs->GetInt(Key(TOTAL_SECONDS), 0);
    startTime = prefs->GetInt(Key(START_TIME));
    // Started at 1000 with a total of 60, the count resumes at 40 if it is now 1040, and is
    // complete at 1075.
    curSeconds = Now() - startTime;
    if (curSeconds < totalSeconds) {
        StartTimer();
    } else {
        curSeconds = totalSeconds;
        StopTimer();
    }
}

void CountDownTimer::IncTimer(int incSeconds) {
    if (!startedNow)
        totalSeconds = curSeconds = 0;
    if (incSeconds == 0)
        incSeconds = TimeIntervalInSeconds;
    wb::Preferences* prefs = Store(*this);
    // Zero means a new count, since _OnTimer moves a running one past zero at once. Lengthening
    // keeps the stored start moment.
    if (curSeconds == 0) {
        startTime = Now();
        if (prefs)
            prefs->SetInt(Key(START_TIME), startTime);
    }
    totalSeconds += incSeconds;
    if (prefs)
        prefs->SetInt(Key(TOTAL_SECONDS), totalSeconds);
    StartTimer();
}

void CountDownTimer::StartTimer() {
    startedNow = true;
    auto& routines = GetEngine().Module<wb::Routines>();
    // Cancelling first keeps a single repeating call when a running count is lengthened.
    routines.CancelInvoke(*this, ON_TIMER);
    routines.Invoke(*this, ON_TIMER, 1.0f, 1.0f);
    _OnTimer();
}

void CountDownTimer::_OnTimer() {
    // The event comes before the increment: a total of 3 reports 0, 1, 2 and 3, with the end flag
    // on the last.
    OnTimer.Invoke(curSeconds, curSeconds == 0, totalSeconds == curSeconds);
    if (totalSeconds == curSeconds)
        StopTimer();
    else
        ++curSeconds;
}

void CountDownTimer::StopTimer() {
    startedNow = false;
    GetEngine().Module<wb::Routines>().CancelInvoke(*this, ON_TIMER);
    curSeconds = totalSeconds;
}

void CountDownTimer::ResetTimer() {
    StopTimer();
    totalSeconds = curSeconds = 0;
    if (wb::Preferences* prefs = Store(*this)) {
        prefs->DeleteKey(Key(START_TIME));
        prefs->DeleteKey(Key(TOTAL_SECONDS));
    }
}

void CountDownTimer::OnApplicationPause(bool paused) {
    // Back from a suspension the count catches up with the wall clock.
    if (!paused && startedNow)
        curSeconds = std::min(totalSeconds, Now() - startTime);
}

int CountDownTimer::RequestTimeBlocks() {
    // An interval that is not positive (bad scene data) makes no blocks rather than a division by zero.
    const int blocks = TimeIntervalInSeconds > 0 ? curSeconds / TimeIntervalInSeconds : 0;
    // With an interval of 1800, 4000 seconds make 2 blocks; if 1 was counted before, 1 is handed
    // out. A new, shorter count would give a negative difference, hence the floor at zero.
    const int result = std::max(blocks - lastReqTimeBlocks, 0);
    lastReqTimeBlocks = blocks;
    if (wb::Preferences* prefs = Store(*this))
        prefs->SetInt(Key(REQUEST_TIME_BLOCKS), blocks);
    return result;
}
