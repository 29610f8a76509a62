#pragma once
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cstdint>

namespace wb {

namespace physics {
struct BodySlot;
class Simulation;
} // namespace physics

/// How `Rigidbody::AddForce` changes the velocity.
enum class ForceMode {
    Force,   ///< acts over the next fixed step: velocity += force / mass × step
    Impulse, ///< at once: velocity += force / mass
};

/// Makes its object move under forces and contacts. Moves on the ground plane (x, z) with a vertical
/// channel of its own for y: gravity when `UseGravity`, and rest on the ground at y = 0.
/// A kinematic body follows its transform (moved by code) and pushes dynamic bodies out of its way;
/// forces, gravity and contacts do not move it.
/// Drag works like damping: each step the velocity is multiplied by 1 / (1 + drag × step).
/// A crowd body (`IsCrowd`) is one of many that only need to keep apart: it is solved beside Box2D as an
/// upright circle at its object's origin (its collider's radius, a box's larger half side) and keeps
/// this whole interface. Crowd bodies push and are pushed by the other bodies and static colliders, and
/// tell of triggers and collisions with them by the usual rules; among themselves they only separate,
/// without notices, and one pressing against a jam held by a body stops pushing into it.
class alignas(64) Rigidbody : public Component {
public:
    Rigidbody() { SetFrameSteps(0); }
    static constexpr float MIN_MASS = 1e-4f;

    /// Mass (kg), 1 by default; values below 0.0001 count as 0.0001.
    [[nodiscard]] float Mass() const { return std::max(mass, MIN_MASS); }
    void SetMass(float value);
    /// Linear drag (1/s), 0 by default; also slows the vertical channel. Negative counts as 0.
    [[nodiscard]] float Drag() const { return std::max(drag, 0.0f); }
    void SetDrag(float value);
    /// Angular drag (1/s), 0.05 by default.
    [[nodiscard]] float AngularDrag() const { return std::max(angularDrag, 0.0f); }
    void SetAngularDrag(float value);
    /// Gravity (9.81 m/s² downward) acts on the vertical channel; on by default.
    [[nodiscard]] bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value);
    [[nodiscard]] bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool value);
    /// No turning about the vertical axis by contacts or angular velocity.
    [[nodiscard]] bool FreezeRotation() const { return freezeRotation; }
    void SetFreezeRotation(bool value);
    /// Solved by the crowd solver; off by default. A change moves the body across, its contacts
    /// beginning afresh.
    [[nodiscard]] bool IsCrowd() const { return crowd; }
    void SetCrowd(bool value);

    /// World velocity (m/s); y is the vertical channel. A kinematic body reports how fast its
    /// transform moved it in the last step, and ignores writes.
    [[nodiscard]] glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& value);
    /// World angular velocity (rad/s, right-handed); only the vertical axis (y) is simulated.
    [[nodiscard]] glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& value);
    /// Pushes the body through its centre; the y part drives the vertical channel.
    /// Does nothing to a kinematic body.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend void RegisterPhysicsTypes();
    friend class physics::Simulation;

    // What a push reads comes first, on the object's first line: a horde is pushed every step, and
    // its bodies rarely stay in the cache between.
    physics::Simulation* simulation = nullptr;
    std::uint32_t crowdBody = UINT32_MAX; ///< its id in the crowd, while it is there
    bool isKinematic = false;
    bool useGravity = true;
    bool freezeRotation = false;
    bool crowd = false;

    physics::BodySlot* slot = nullptr;
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    // Kept here while the body is not in the simulation (inactive object), and across removals.
    glm::vec3 velocity{0.0f};
    glm::vec3 angularVelocity{0.0f};
};

} // namespace wb
