#pragma once
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace wb {

/// A streak that flies from one point to another and is gone: the path of a bullet, long enough for
/// the eye to follow. It lays its object along the flight (a renderer on the object shows a unit
/// mesh stretched along z) and switches the object off when the tail arrives, so a pool can hand
/// it out again.
class Tracer : public Component {
public:
    /// Starts a flight; the head is already `length` out of `from` on the first frame.
    void Fire(const glm::vec3& from, const glm::vec3& to);
    [[nodiscard]] bool Flying() const { return flying; }

    /// Speed of the streak (units/s).
    float speed = 90.0f;
    float length = 2.5f;
    /// Thickness across the flight (units).
    float width = 0.09f;
    /// Each flight lands up to this far (units) to either side of its aim, so a burst fans out.
    float scatter = 0.0f;

protected:
    void Update() override;

private:
    void Place();

    glm::vec3 start{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    float distance = 0.0f;
    /// How far the head has gone (units).
    float travelled = 0.0f;
    bool flying = false;
};

} // namespace wb
