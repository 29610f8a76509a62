#pragma once
#include "platform/scene/Component.h"

/// Keeps the ground-plane distance (x, z) to its target that it had at start; its height stays its own.
class FollowToObject : public wb::Component {
public:
    FollowToObject() { SetFrameSteps(FRAME_UPDATE); }

    wb::Handle<wb::Transform> trTarget;
    /// Target position minus own position, taken at start.
    glm::vec3 startDetla{0.0f};

protected:
    void Start() override;
    void Update() override;
};
