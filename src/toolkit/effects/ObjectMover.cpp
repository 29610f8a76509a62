/*
 * Runs each move as a routine that sets the position once per frame from the elapsed share of the
 * duration, then calls the callback.
 */
#include "toolkit/effects/ObjectMover.h"

#include "platform/core/Clock.h"
#include "platform/core/MathUtil.h"
#include "platform/routine/Routines.h"

#include <algorithm>

void ObjectMover::MoveNow(const glm::vec3& from, const glm::vec3& to, float speed,
                          std::function<void()> onOver) {
    GetEngine().Module<wb::Routines>().Start(*this, Move(from, to, speed, std::move(onOver)));
}

wb::Routine ObjectMover::Move(glm::vec3 from, glm::vec3 to, float speed, std::function<void()> onOver) {
    if (rotateToMoveDirection)
        GetTransform().SetRotation(wb::math::Euler(0.0f, -wb::math::Bearing(from, to), 0.0f));
    // Here speed is time per unit: 4 units at 0.5 take 2 seconds. Equal end points give 0, so the
    // loop is skipped and onOver runs without a position being written.
    const float duration = glm::distance(from, to) * speed;
    for (float t = 0.0f; t < duration;) {
        GetTransform().SetPosition(from + (to - from) * std::clamp(t / duration, 0.0f, 1.0f));
        t += Clock().deltaTime;
        co_await wb::WaitFrame{};
    }
    if (onOver)
        onOver();
}
