#pragma once
#include "platform/scene/Engine.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>

namespace wb {

class Collider;

namespace physics {
class Simulation;
}

/// The first collider a ray meets.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    /// Unit surface normal at `point`, facing the ray's origin.
    glm::vec3 normal{0.0f};
    /// Distance from the ray's origin to `point` (m).
    float distance = 0.0f;
};

/// The engine's physics module (`engine.Module<PhysicsWorld>()`): steps the simulation once per fixed
/// step, after the components' fixed steps, writes the bodies' poses back to their transforms and then
/// delivers the contact notices of the step. Built by the first rigid body or collider.
class PhysicsWorld final : public EngineModule {
public:
    /// Downward acceleration of bodies that use gravity (m/s²).
    static constexpr float GRAVITY = 9.81f;
    /// Hook order inside `Phase::FixedStep`: physics runs before other step hooks.
    static constexpr int HOOK_ORDER = 0;

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    /// First collider hit by the ray from `origin` along `direction` within `maxDistance` (m).
    /// Triggers are skipped unless `hitTriggers`; a collider that contains the origin is not hit.
    [[nodiscard]] std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                    float maxDistance, bool hitTriggers = false);

    /// Bodies in the simulation: one per object with a rigid body or with colliders only.
    [[nodiscard]] int BodyCount() const;
    /// Crowd bodies touching each other at the end of the last step, a pair counted once.
    [[nodiscard]] std::size_t CrowdPairCount() const;

    /// Runs one step of `dt` seconds now: sync from transforms, simulate, write back, deliver notices.
    /// The engine calls it; tests and benchmarks may too.
    void Step(float dt);

private:
    friend class Rigidbody;
    friend class Collider;

    Engine& engine;
    std::unique_ptr<physics::Simulation> simulation;
    int hookId = 0;
};

} // namespace wb
