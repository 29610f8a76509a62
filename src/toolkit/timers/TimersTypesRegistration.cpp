/*
 * Gives scene data names for the two timers, their settings and the methods that can be called by
 * name.
 */
#include "toolkit/timers/TimersTypesRegistration.h"

#include "platform/serialize/TypeRegistry.h"
#include "toolkit/timers/CountDownTimerSingleton.h"
#include "toolkit/timers/CountdownTimer.h"

void RegisterTimersTypes() {
    auto& r = wb::TypeRegistry::Global();
    // This name and the one below differ only in the case of one letter, so data must match it
    // exactly.
    r.Component<CountdownTimer>("CountdownTimer")
        .Field("_processFocusEvents", &CountdownTimer::_processFocusEvents)
        .Operation("StartTimer", &CountdownTimer::StartTimer)
        .Operation("StopTimer", &CountdownTimer::StopTimer)
        .Operation("RestartTimer", &CountdownTimer::RestartTimer);
    // StartTimer schedules _OnTimer by name through ON_TIMER, so the entry for it below uses the
    // same constant.
    r.Component<CountDownTimer>("CountDownTimer")
        .Field("TimeIntervalInSeconds", &CountDownTimer::TimeIntervalInSeconds)
        .Field("timerName", &CountDownTimer::timerName)
        .Operation("IncTimer", &CountDownTimer::IncTimer)
        .Operation("ResetTimer", &CountDownTimer::ResetTimer)
        .Operation("StopTimer", &CountDownTimer::StopTimer)
        .Operation(CountDownTimer::ON_TIMER, &CountDownTimer::_OnTimer);
}
