/*
 * Records the body's velocities at creation, restores them at each showing and schedules the
 * return by operation name. Hiding cancels the schedule, so a copy hidden early and shown again
 * gets its full time.
 */
#include "toolkit/scene/PoolReturnTimer.h"

#include "platform/physics/Rigidbody.h"
#include "platform/routine/Routines.h"
#include "platform/scene/Engine.h"

void PoolReturnTimer::OnCreated() {
    if (const auto* body = Owner().GetComponent<wb::Rigidbody>()) {
        velocity = body->Velocity();
        angularVelocity = body->AngularVelocity();
    }
}

void PoolReturnTimer::OnEnabled() {
    if (auto* body = Owner().GetComponent<wb::Rigidbody>()) {
        // A reused body would otherwise keep the speed it had when it was hidden.
        body->SetVelocity(velocity);
        body->SetAngularVelocity(angularVelocity);
    }
    GetEngine().Module<wb::Routines>().Invoke(*this, RETURN_OPERATION, returnAfter);
}

void PoolReturnTimer::OnDisabled() {
    if (auto* routines = GetEngine().FindModule<wb::Routines>())
        routines->CancelInvoke(*this, RETURN_OPERATION);
}

void PoolReturnTimer::ReturnToPool() {
    Owner().SetActive(false);
}
