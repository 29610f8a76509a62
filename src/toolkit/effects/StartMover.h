#pragma once
#include "platform/scene/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

/// Puts its interface element at a start position on demand, remembering where it was placed in the
/// scene.
class StartMover : public wb::Component {
public:
    StartMover() { SetFrameSteps(0); }

    /// Anchored position that `StartMoveNow` gives the element.
    glm::vec2 startAnchoredPos{0.0f};
    /// Scene data of a later move from the start position, which this component does not make.
    float moveAfterTime = 1.0f;
    float moveTime = 2.0f;
    /// The world position the element had when it started.
    glm::vec3 toPos{0.0f};

    /// Places the element at `startAnchoredPos`.
    void StartMoveNow();

protected:
    void Start() override;
};
