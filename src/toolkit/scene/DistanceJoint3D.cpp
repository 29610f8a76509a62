/*
 * Applies a spring and damper force to its own body at each physics step. Start fills in the body
 * and the rest distance; each step then ends by storing where the anchor was, from which the next
 * step estimates the speed of an anchor that has no body.
 */
#include "toolkit/scene/DistanceJoint3D.h"

#include "platform/core/Clock.h"

void DistanceJoint3D::Start() {
    if (!Rigidbody)
        Rigidbody = Owner().GetComponent<wb::Rigidbody>();
    if (const wb::Transform* connected = ConnectedRigidbody.Get(); connected && DetermineDistanceOnStart)
        Distance = glm::distance(connected->Position(), GetTransform().Position());
}

glm::vec3 DistanceJoint3D::ConnectedVelocity() const {
    const wb::Transform* connected = ConnectedRigidbody.Get();
    // The caller has already checked that the connected object exists.
    if (const auto* body = connected->Owner().GetComponent<wb::Rigidbody>())
        return body->Velocity();
    // A point without a body moves as its transform moved since the last step.
    const float step = Clock().deltaTime;
    return haveLast && step > 0.0f ? (connected->Position() - lastConnected) / step : glm::vec3(0.0f);
}

void DistanceJoint3D::FixedUpdate() {
    wb::Rigidbody* body = Rigidbody.Get();
    const wb::Transform* connected = ConnectedRigidbody.Get();
    if (!body || !connected)
        return;
    const glm::vec3 delta = connected->Position() - GetTransform().Position();
    const float length = glm::length(delta);
    // With both points in the same place there is no direction to divide out.
    if (length > 1e-6f) {
        const glm::vec3 direction = delta / length;
        const float stretching = glm::dot(body->Velocity() - ConnectedVelocity(), -direction);
        // With Spring 0.1, Distance 2 and length 5 the spring pulls with 0.3; moving away at speed
        // 1 with Damper 5 adds 5. Below Distance the spring term turns negative and pushes away.
        body->AddForce(direction * (Spring * (length - Distance) + Damper * stretching));
    }
    lastConnected = connected->Position();
    haveLast = true;
}
