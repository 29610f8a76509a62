#pragma once
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Component.h"

/// A spring with a damper that pulls its object's body toward `Distance` from the point it hangs
/// from, at each physics step: force = (Spring × stretch + Damper × the speed of stretching) along the
/// line between them.
class DistanceJoint3D : public wb::Component {
public:
    DistanceJoint3D() { SetFrameSteps(FIXED_STEP); }

    /// What it hangs from: any object, with or without a body of its own.
    wb::Handle<wb::Transform> ConnectedRigidbody;
    /// Take `Distance` from the places at start.
    bool DetermineDistanceOnStart = true;
    float Distance = 0.0f;
    float Spring = 0.1f;
    float Damper = 5.0f;
    /// Its own body (found at start when not set).
    wb::Handle<wb::Rigidbody> Rigidbody;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    [[nodiscard]] glm::vec3 ConnectedVelocity() const;

    glm::vec3 lastConnected{0.0f};
    bool haveLast = false;
};
