#pragma once
#include "platform/scene/Component.h"

#include <glm/vec2.hpp>

/// Scrolls its object at a steady speed in its own x-y plane and jumps it back by a wrap distance
/// once it passes a limit, so a row of ground tiles seems endless.
class GroundRowMover : public wb::Component {
public:
    GroundRowMover() { SetFrameSteps(FRAME_UPDATE); }

    /// Units per second along the object's own x and y.
    glm::vec2 offsetSpeed{0.0f};
    /// Wrap along y: past `afterPosY`, translate by `translateForY`.
    bool forY = true;
    float afterPosY = 0.0f;
    float translateForY = 0.0f;
    /// Wrap along x: past `afterPosX`, translate by `translateForX`.
    bool forX = false;
    float afterPosX = 0.0f;
    float translateForX = 0.0f;
    /// Limits are local positions passed in the direction of motion; otherwise world positions that
    /// the object falls below.
    bool offsetForLocalPos = true;

protected:
    void Update() override;
};
