#pragma once
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

/// Starts its object at one scale and, after a wait, grows (or shrinks) it linearly to another.
class ScaleAnimator : public wb::Component {
public:
    ScaleAnimator() { SetFrameSteps(0); }

    /// Scale given to the object when the component is created.
    glm::vec3 initScale{0.0f};
    /// Wait before the change (s).
    float scaleAfterTime = 0.0f;
    glm::vec3 toScale{1.0f};
    /// Length of the change (s).
    float toScaleTime = 0.0f;

    /// Sets the animation before the component starts.
    void Setup(float afterTime, const glm::vec3& scale, float time);

protected:
    void OnCreated() override;
    void Start() override;

private:
    wb::Routine Animate();
};
