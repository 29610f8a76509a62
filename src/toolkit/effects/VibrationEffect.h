#pragma once
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

#include <functional>

/// Shakes its object about its z axis, then removes itself: added for one shake.
class VibrationEffect : public wb::Component {
public:
    VibrationEffect() { SetFrameSteps(0); }

    /// Rocks the object by up to 15 degrees, two swings per 0.3 s of `speed`-scaled time, for
    /// `count` × 0.3 of that time; then restores the rotation, calls `onOver` and removes this
    /// component.
    void Vibrate(int count, float speed, std::function<void()> onOver);
    /// One shake of `count` at speed 1 (bound to buttons and relays).
    void Vibrate(int count) { Vibrate(count, 1.0f, nullptr); }

private:
    wb::Routine Shake(int count, float speed, std::function<void()> onOver);
};
