#include "platform/physics/Rigidbody.h"

#include "platform/physics/detail/Simulation.h"

namespace wb {

void Rigidbody::OnEnabled() {
    GetEngine().Module<PhysicsWorld>().simulation->AddBody(*this);
}

void Rigidbody::OnDisabled() {
    if (simulation)
        simulation->RemoveBody(*this);
}

void Rigidbody::SetMass(float value) {
    mass = value;
    if (simulation)
        simulation->ApplySettings(*this);
}

void Rigidbody::SetDrag(float value) {
    drag = value;
    if (simulation)
        simulation->ApplySettings(*this);
}

void Rigidbody::SetAngularDrag(float value) {
    angularDrag = value;
    if (simulation)
        simulation->ApplySettings(*this);
}

void Rigidbody::SetUseGravity(bool value) {
    useGravity = value;
    if (simulation)
        simulation->ApplySettings(*this);
}

void Rigidbody::SetKinematic(bool value) {
    isKinematic = value;
    if (simulation)
        simulation->ApplySettings(*this);
}

void Rigidbody::SetFreezeRotation(bool value) {
    freezeRotation = value;
    if (simulation)
        simulation->ApplySettings(*this);
}

glm::vec3 Rigidbody::Velocity() const {
    if (!slot)
        return velocity;
    const b2Vec2 v = slot->body->GetLinearVelocity();
    return {v.x, slot->vy, v.y};
}

void Rigidbody::SetVelocity(const glm::vec3& value) {
    if (!slot) {
        velocity = value;
        return;
    }
    if (isKinematic)
        return;
    slot->body->SetLinearVelocity(b2Vec2(value.x, value.z));
    slot->vy = value.y;
}

glm::vec3 Rigidbody::AngularVelocity() const {
    if (!slot)
        return angularVelocity;
    // Box2D turns counter-clockwise from x toward z, the opposite sense of a turn about +y.
    return {0.0f, -slot->body->GetAngularVelocity(), 0.0f};
}

void Rigidbody::SetAngularVelocity(const glm::vec3& value) {
    if (!slot) {
        angularVelocity = value;
        return;
    }
    // Box2D would still turn a body of fixed rotation that is given a spin.
    if (isKinematic || freezeRotation)
        return;
    slot->body->SetAngularVelocity(-value.y);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (!slot || slot->body->GetType() != b2_dynamicBody)
        return;
    if (mode == ForceMode::Force) {
        slot->body->ApplyForceToCenter(b2Vec2(force.x, force.z), true);
        slot->forceY += force.y;
    } else {
        slot->body->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.z), true);
        slot->vy += force.y / Mass();
    }
}

} // namespace wb
