#pragma once
#include "platform/scene/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

/// Lets its object hover about the place where it started, on a wobbly ellipse whose size grows from
/// nothing to `radius` during the first second. Runs on the physics steps.
class ObjectFlyOnPlaceAnimator : public wb::Component {
public:
    ObjectFlyOnPlaceAnimator() { SetFrameSteps(FIXED_STEP); }

    /// Half-widths of the hover along world x and y.
    glm::vec2 radius{0.0f};
    /// Pace of the wobble.
    float speed = 0.0f;
    /// Where the hover is centred: the world position at the start.
    glm::vec3 initPos{0.0f};
    /// Time hovered so far (s).
    float k = 0.0f;
    /// Angular rates of the two axes (radians per second before `speed`), drawn at the start.
    glm::vec2 angleK{0.0f};

protected:
    void Start() override;
    void FixedUpdate() override;
};
