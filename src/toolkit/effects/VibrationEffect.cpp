/*
 * Rocks the object's z angle in a routine, then restores the rest angles, runs the callback and
 * removes the component, in that order.
 */
#include "toolkit/effects/VibrationEffect.h"

#include "platform/core/Clock.h"
#include "platform/routine/Routines.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

void VibrationEffect::Vibrate(int count, float speed, std::function<void()> onOver) {
    GetEngine().Module<wb::Routines>().Start(*this, Shake(count, speed, std::move(onOver)));
}

wb::Routine VibrationEffect::Shake(int count, float speed, std::function<void()> onOver) {
    const glm::vec3 rest = GetTransform().LocalEulerAngles();
    // With count 2 and speed 1 the limit is 0.6 and t grows by 3 per second, so the shake lasts
    // 0.2 seconds.
    for (float t = 0.0f; t < static_cast<float>(count) * 0.3f;) {
        const float roll = 15.0f * std::sin(2.0f * glm::two_pi<float>() * t);
        GetTransform().SetLocalEulerAngles({rest.x, rest.y, rest.z + roll});
        t += Clock().deltaTime * 3.0f * speed;
        co_await wb::WaitFrame{};
    }
    GetTransform().SetLocalEulerAngles(rest);
    if (onOver)
        onOver();
    GetEngine().Destroy(*this);
}
