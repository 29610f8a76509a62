#pragma once
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

/// Hides its object `returnAfter` seconds after each time it is shown, so the pool it came from can
/// hand it out again; the pooled stand-in for a destroy timer. A body on the object starts each showing
/// at the velocity it had when it was made, as a fresh copy would.
class PoolReturnTimer : public wb::Component {
public:
    static constexpr const char* RETURN_OPERATION = "ReturnToPool";

    PoolReturnTimer() { SetFrameSteps(0); }

    /// Seconds of game time from each showing to the return.
    float returnAfter = 1.0f;

    /// Hides the object now.
    void ReturnToPool();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    glm::vec3 velocity{0.0f};
    glm::vec3 angularVelocity{0.0f};
};
