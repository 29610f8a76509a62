/*
 * Offers one interface to a body whose state can live in three places: the component's own fields
 * while it is outside the simulation, a Box2D slot, or the crowd solver. The accessors look at
 * `crowdBody` and `slot` to pick the place. Settings are stored in the fields and then handed to
 * the simulation if there is one. Box2D works on the ground plane, so world z travels as its y,
 * and vertical speed is kept apart in `slot->vy`.
 */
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

void Rigidbody::SetCrowd(bool value) {
    if (value == crowd)
        return;
    // The copy keeps the simulation at hand for `AddBody`, whatever the removal does to the
    // member.
    physics::Simulation* in = simulation;
    if (in)
        in->RemoveBody(*this);
    // The flag changes between the two calls, so the body leaves under its old setting and enters
    // under the new one.
    crowd = value;
    if (in)
        in->AddBody(*this);
}

glm::vec3 Rigidbody::Velocity() const {
    if (crowdBody != physics::NONE) {
        const physics::Crowd& c = simulation->CrowdBodies();
        const glm::vec2 v = c.Velocity(crowdBody);
        return {v.x, c.VerticalVelocity(crowdBody), v.y};
    }
    if (!slot)
        return velocity;
    const b2Vec2 v = slot->body->GetLinearVelocity();
    return {v.x, slot->vy, v.y};
}

void Rigidbody::SetVelocity(const glm::vec3& value) {
    // Outside the simulation the value is kept even for a kinematic body; the kinematic check
    // below concerns bodies that are in it.
    if (!slot && crowdBody == physics::NONE) {
        velocity = value;
        return;
    }
    if (isKinematic)
        return;
    if (crowdBody != physics::NONE) {
        simulation->CrowdBodies().SetVelocity(crowdBody, {value.x, value.z});
        simulation->CrowdBodies().SetVerticalVelocity(crowdBody, value.y);
        return;
    }
    slot->body->SetLinearVelocity(b2Vec2(value.x, value.z));
    slot->vy = value.y;
}

glm::vec3 Rigidbody::AngularVelocity() const {
    if (crowdBody != physics::NONE)
        return {0.0f, simulation->CrowdBodies().Spin(crowdBody), 0.0f};
    if (!slot)
        return angularVelocity;
    // Box2D turns counter-clockwise from x toward z, the opposite sense of a turn about +y.
    return {0.0f, -slot->body->GetAngularVelocity(), 0.0f};
}

void Rigidbody::SetAngularVelocity(const glm::vec3& value) {
    if (!slot && crowdBody == physics::NONE) {
        angularVelocity = value;
        return;
    }
    // Box2D would still turn a body of fixed rotation that is given a spin.
    if (isKinematic || freezeRotation)
        return;
    // The crowd takes the spin in the component's own sense, Box2D in the opposite one: 2 rad/s
    // about +y is passed as 2 or as -2.
    if (crowdBody != physics::NONE)
        simulation->CrowdBodies().SetSpin(crowdBody, value.y);
    else
        slot->body->SetAngularVelocity(-value.y);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (crowdBody != physics::NONE) {
        if (isKinematic)
            return;
        if (mode == ForceMode::Force)
            simulation->PushCrowdBody(crowdBody, force);
        else
            simulation->CrowdBodies().AddImpulse(crowdBody, force);
        return;
    }
    // A push on a body outside the simulation is dropped, not saved for later.
    if (!slot || slot->body->GetType() != b2_dynamicBody)
        return;
    if (mode == ForceMode::Force) {
        // `true` wakes a sleeping body, which would otherwise ignore the push.
        slot->body->ApplyForceToCenter(b2Vec2(force.x, force.z), true);
        slot->forceY += force.y;
    } else {
        slot->body->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.z), true);
        // An impulse of 10 upward on 2 kg adds 5 m/s at once. `Mass()` is at least 0.0001, so the
        // division never meets zero.
        slot->vy += force.y / Mass();
    }
}

} // namespace wb
