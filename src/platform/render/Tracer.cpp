/*
 * Moves a stretched object along a straight line from Fire() until its tail reaches the end, then
 * switches the object off. Both Fire() and Update() go through Place(), which turns the distance
 * travelled into position, rotation and scale.
 */
#include "platform/render/Tracer.h"

#include "platform/core/MathUtil.h"
#include "platform/render/RenderModule.h"
#include "platform/scene/Engine.h"

#include <algorithm>

namespace wb {

void Tracer::Fire(const glm::vec3& from, const glm::vec3& to) {
    start = from;
    glm::vec3 delta = to - from;
    if (scatter > 0.0f) {
        // The effects' own randomness: a tracer must never move the battle's.
        const glm::vec3 side = glm::cross(delta, math::UP);
        // A vertical flight has no sideways direction, so it gets no scatter.
        if (const float across = glm::length(side); across > 1.0e-4f)
            delta +=
                side / across * GetEngine().Module<RenderModule>().Particles().Rng().Range(-scatter, scatter);
    }
    distance = glm::length(delta);
    direction = distance > 1.0e-4f ? delta / distance : GetTransform().Forward();
    travelled = std::min(length, distance);
    flying = true;
    Place();
}

void Tracer::Update() {
    if (!flying)
        return;
    travelled += speed * GetEngine().Clock().deltaTime;
    // The head stops at the target while the tail catches up: length 2.5 over distance 10 ends at
    // 12.5 travelled.
    if (travelled - length >= distance) {
        flying = false;
        Owner().SetActive(false);
        return;
    }
    Place();
}

// At 11 travelled in that flight, the head is at 10 and the tail at 8.5, so the centre is 9.25 and
// the z scale 1.5.
void Tracer::Place() {
    const float head = std::min(travelled, distance);
    const float tail = std::clamp(travelled - length, 0.0f, head);
    Transform& t = GetTransform();
    t.SetPosition(start + direction * (0.5f * (head + tail)));
    t.SetRotation(math::LookRotation(direction));
    t.SetLocalScale({width, width, std::max(head - tail, 1.0e-3f)});
}

} // namespace wb
