/*
 * Compares the moment set in the scene data with each lifecycle hook and, on a match, calls the
 * virtual OnDo, so a derived class decides what is sent.
 */
#include "services/analytics/AnalyticsEventBase.h"

void AnalyticsEventBase::Start() {
    if (_event == Event::Start) {
        OnDo();
    }
}

void AnalyticsEventBase::OnEnabled() {
    if (_event == Event::Enable) {
        OnDo();
    }
}

void AnalyticsEventBase::OnDisabled() {
    if (_event == Event::Disable) {
        OnDo();
    }
}
