#pragma once
#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

/// Turns its object steadily about its own axes.
class StartRotator : public wb::Component {
public:
    StartRotator() { SetFrameSteps(FRAME_UPDATE); }

    /// Degrees per second about x, y and z (Euler, in the object's own space).
    glm::vec3 rotateValues{0.0f};

protected:
    void Update() override;
};
