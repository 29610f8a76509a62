#pragma once
#include "platform/scene/Component.h"

/// At each physics step, takes its target's x and y (each when asked) and its turn about z, keeping
/// its own z: a side-view camera on a moving object.
class CameraFollowSimple : public wb::Component {
public:
    CameraFollowSimple() { SetFrameSteps(FIXED_STEP); }

    wb::Handle<wb::Transform> trTarget;
    bool followX = true;
    bool followY = true;
    bool followRotation = true;
    /// Kept for scenes that set them; the follower does not read them.
    wb::Handle<wb::Transform> topLeftlimit;
    wb::Handle<wb::Transform> bottomRightlimit;
    glm::vec3 offset{0.0f};

    void SetTarget(wb::Transform* target) { trTarget = target; }
    void SetLimits(wb::Transform* topLeft, wb::Transform* bottomRight) {
        topLeftlimit = topLeft;
        bottomRightlimit = bottomRight;
    }

protected:
    void FixedUpdate() override;
};
