#pragma once
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace wb {

class Rigidbody;

namespace physics {
class Simulation;

/// A collider's shape on the ground plane and its height range, relative to its object's origin
/// and already scaled. Plane coordinates: x is world x, y is world z.
struct Footprint {
    enum class Kind { Circle, Box };
    Kind kind = Kind::Circle;
    glm::vec2 center{0.0f};
    float radius = 0.0f;      ///< Circle
    glm::vec2 halfSize{0.0f}; ///< Box, in the object's own (yawed) axes
    float bottom = 0.0f;      ///< lowest point above the origin (m)
    float top = 0.0f;         ///< highest point above the origin (m)
};
} // namespace physics

/// Shape that touches other colliders. With a `Rigidbody` on the same object it moves with the body;
/// without one it is static and follows its transform when code moves it. Collision happens on the
/// ground plane; heights are kept, so colliders whose height ranges do not overlap never touch.
/// Shapes take the object's scale and yaw; a tilt of the object is ignored.
class Collider : public Component {
public:
    Collider() { SetFrameSteps(0); }
    /// A trigger reports overlaps (`IContactListener::OnTriggerEnter`) and pushes nothing.
    [[nodiscard]] bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    /// Centre of the shape in the object's own space.
    [[nodiscard]] const glm::vec3& Center() const { return center; }
    void SetCenter(const glm::vec3& value);
    /// The body this collider moves with, or nullptr for a static collider.
    [[nodiscard]] Rigidbody* AttachedRigidbody() const;

    /// The shape for an object of world scale `scale`.
    [[nodiscard]] virtual physics::Footprint Shape(const glm::vec3& scale) const = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    /// Rebuilds the shape in the simulation after a field changed.
    void Refresh();

private:
    friend void RegisterPhysicsTypes();
    friend class physics::Simulation;

    glm::vec3 center{0.0f};
    bool isTrigger = false;

    physics::Simulation* simulation = nullptr;
    std::uint32_t slot = UINT32_MAX;
};

/// A box of `Size` (m) turned with the object's yaw.
class BoxCollider : public Collider {
public:
    [[nodiscard]] const glm::vec3& Size() const { return size; }
    void SetSize(const glm::vec3& value);
    [[nodiscard]] physics::Footprint Shape(const glm::vec3& scale) const override;

private:
    friend void RegisterPhysicsTypes();
    glm::vec3 size{1.0f};
};

/// A sphere of `Radius` (m): a circle on the plane, as high as it is wide.
class SphereCollider : public Collider {
public:
    [[nodiscard]] float Radius() const { return radius; }
    void SetRadius(float value);
    [[nodiscard]] physics::Footprint Shape(const glm::vec3& scale) const override;

private:
    friend void RegisterPhysicsTypes();
    float radius = 0.5f;
};

/// An upright capsule of `Radius` and total `Height` (m): a circle on the plane.
class CapsuleCollider : public Collider {
public:
    [[nodiscard]] float Radius() const { return radius; }
    void SetRadius(float value);
    [[nodiscard]] float Height() const { return height; }
    void SetHeight(float value);
    [[nodiscard]] physics::Footprint Shape(const glm::vec3& scale) const override;

private:
    friend void RegisterPhysicsTypes();
    float radius = 0.5f;
    float height = 2.0f;
};

} // namespace wb
