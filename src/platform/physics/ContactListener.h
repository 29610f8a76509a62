#pragma once
#include <glm/glm.hpp>

namespace wb {

class Collider;

/// What a component learns when its object's collider starts touching a solid collider.
struct Collision {
    /// The other object's collider; its object and tag are `collider.Owner()`.
    Collider& collider;
    /// A world point of the contact (its height is the middle of the two colliders' common height).
    glm::vec3 point;
    /// Unit ground-plane normal pointing from the other collider toward this one.
    glm::vec3 normal;
};

/// Contact notices for the components of an object that carries a collider. A component opts in by
/// deriving from this next to `Component`. Notices arrive after the physics step, once per collider
/// pair until the pair separates. A collider removed or destroyed receives none afterwards, and no
/// object is told about it any more; the listeners of one object hear a notice together, so one of
/// them destroying the other object does not hide it from the rest (`other.IsAlive()` tells).
class IContactListener {
public:
    virtual ~IContactListener() = default;
    /// A trigger pair (either collider is a trigger) began to overlap.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// A trigger pair stopped overlapping (moved apart in the plane or in height).
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// Two solid colliders began to touch.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
};

} // namespace wb
