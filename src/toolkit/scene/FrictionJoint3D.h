#pragma once
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Component.h"

/// Slows its object's body at each physics step: velocity and turning speed lose the share `Friction`.
class FrictionJoint3D : public wb::Component {
public:
    FrictionJoint3D() { SetFrameSteps(FIXED_STEP); }

    /// Share lost per step, from 0 (none) to 1 (stops at once).
    float Friction = 0.0f;
    wb::Handle<wb::Rigidbody> Rigidbody;

protected:
    void OnCreated() override { Rigidbody = Owner().GetComponent<wb::Rigidbody>(); }
    void FixedUpdate() override;
};
