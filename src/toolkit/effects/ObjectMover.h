#pragma once
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

#include <functional>

/// Moves its object along a straight line at a steady pace.
class ObjectMover : public wb::Component {
public:
    ObjectMover() { SetFrameSteps(0); }

    /// Turn the object about the vertical axis by minus the ground bearing of the move first.
    bool rotateToMoveDirection = true;

    /// Moves from `from` to `to` (world positions), taking `speed` seconds per unit of distance, then
    /// calls `onOver`. The last position written is that of the last frame before the time is up.
    void MoveNow(const glm::vec3& from, const glm::vec3& to, float speed, std::function<void()> onOver);

private:
    wb::Routine Move(glm::vec3 from, glm::vec3 to, float speed, std::function<void()> onOver);
};
