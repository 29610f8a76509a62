#pragma once
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

/// Makes its object swell and shrink about its scale: one pulse lasts 1 / (3 × speed) seconds and
/// peaks at 1 + amplitude times the scale it started from.
class PulsationEffect : public wb::Component {
public:
    PulsationEffect() { SetFrameSteps(0); }

    /// Start pulsing (`count`, `speed`) whenever the object is shown.
    bool autoStart = false;
    /// Wait this long (s) before the automatic start; 0 or less starts at once.
    float autoStartAfterTime = 0.0f;
    /// Share of the scale added at the peak of a pulse.
    float amplitude = 0.1f;
    /// Pulses of an automatic start; -1 pulses until stopped.
    int count = -1;
    /// Pulses per third of a second.
    float speed = 1.0f;
    /// The scale the pulsation started from, restored when it ends or stops.
    glm::vec3 initScale{1.0f};

    /// Starts `count` pulses (-1: endless) at `speed`, from the current scale; a running pulsation is
    /// stopped first.
    void Pulsate(int count, float speed);
    /// Starts pulsing with the component's own `count` and `speed`.
    void Pulsate() { Pulsate(count, speed); }
    /// Stops the pulsation and puts the scale back.
    void PulsateStop();
    [[nodiscard]] bool IsPulsating() const;

    /// Delayed call of the automatic start.
    void PulsateAfterTime();
    static constexpr const char* PULSATE_AFTER_TIME = "PulsateAfterTime";

protected:
    void OnEnabled() override;

private:
    wb::Routine PulsateRoutine(int pulses, float pace);

    int pulsation = 0; // routine id, 0 when none
};
