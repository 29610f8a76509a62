#pragma once
#include "platform/scene/Component.h"

#include <glm/vec2.hpp>

/// A stick that appears wherever the primary pointer goes down: a drag of `maxValueOfScreenWidth`
/// of the screen width from there deflects it fully.
class SimpleTouchJoystick : public wb::Component {
public:
    SimpleTouchJoystick() { SetFrameSteps(FRAME_UPDATE); }

    /// Share of the screen width of a full deflection.
    float maxValueOfScreenWidth = 0.1f;
    /// Each axis in [-1, 1], x right and y up; zero while not pressed.
    glm::vec2 dir{0.0f};
    bool pressed = false;
    /// Where the press began (screen pixels, origin bottom-left).
    glm::vec2 startTap{0.0f};

protected:
    void Update() override;
};
