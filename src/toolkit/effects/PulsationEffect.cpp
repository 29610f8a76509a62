/*
 * Pulses the object's scale along a sine in a routine whose id marks it as running. Enabling may
 * start it at once or through a delayed call, and every start passes through Pulsate, which stops
 * a running pulsation first.
 */
#include "toolkit/effects/PulsationEffect.h"

#include "platform/core/Clock.h"
#include "platform/routine/Routines.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

void PulsationEffect::OnEnabled() {
    if (!autoStart)
        return;
    if (autoStartAfterTime > 0.0f)
        GetEngine().Module<wb::Routines>().Invoke(*this, PULSATE_AFTER_TIME, autoStartAfterTime);
    else
        Pulsate();
}

void PulsationEffect::PulsateAfterTime() {
    Pulsate();
}

void PulsationEffect::Pulsate(int pulses, float pace) {
    // Stopping restores the scale, so the new routine does not take a mid-pulse size as its base.
    if (IsPulsating())
        PulsateStop();
    // The routine may end inside Start (no pulses asked for); the id is 0 then.
    pulsation = GetEngine().Module<wb::Routines>().Start(*this, PulsateRoutine(pulses, pace));
}

void PulsationEffect::PulsateStop() {
    if (!IsPulsating())
        return;
    GetEngine().Module<wb::Routines>().Stop(pulsation);
    pulsation = 0;
    GetTransform().SetLocalScale(initScale);
}

bool PulsationEffect::IsPulsating() const {
    return pulsation != 0 && GetEngine().Module<wb::Routines>().IsRunning(pulsation);
}

wb::Routine PulsationEffect::PulsateRoutine(int pulses, float pace) {
    initScale = GetTransform().LocalScale();
    int cycle = 0;
    if (pulses != -1 && cycle >= pulses)
        co_return;
    float t = 0.0f;
    for (;;) {
        GetTransform().SetLocalScale(initScale * (1.0f + amplitude * std::sin(glm::two_pi<float>() * t)));
        // At pace 1, t grows by 3 per second, so a pulse lasts a third of a second and peaks at t
        // = 0.25.
        t += Clock().deltaTime * 3.0f * pace;
        co_await wb::WaitFrame{};
        if (t < 1.0f)
            continue;
        // Frames rarely land on t = 1 exactly, so the base scale is written back before the next
        // pulse or the end.
        GetTransform().SetLocalScale(initScale);
        ++cycle;
        if (pulses != -1 && cycle >= pulses) {
            pulsation = 0;
            co_return;
        }
        t = 0.0f;
    }
}
