/*
 * Multiplies both velocities by what Friction leaves at each step: 0.25 turns speed 8 into 6, then
 * 4.5.
 */
#include "toolkit/scene/FrictionJoint3D.h"

void FrictionJoint3D::FixedUpdate() {
    if (wb::Rigidbody* body = Rigidbody.Get()) {
        body->SetVelocity(body->Velocity() * (1.0f - Friction));
        body->SetAngularVelocity(body->AngularVelocity() * (1.0f - Friction));
    }
}
