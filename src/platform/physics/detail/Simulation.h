#pragma once
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/ContactTracker.h"
#include "platform/physics/detail/Crowd.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

#include <box2d/box2d.h>
#include <glm/glm.hpp>

#include <cstdint>
#include <deque>
#include <optional>
#include <tuple>
#include <vector>

namespace wb {
class Collider;
class GameObject;
class Rigidbody;
} // namespace wb

namespace wb::physics {

inline constexpr std::uint32_t NONE = UINT32_MAX;

/// One Box2D body: an object's rigid body, or the static body of an object whose colliders have none.
/// The fields each step reads come first, so that they share a cache line.
struct BodySlot {
    GameObject* object = nullptr; ///< null while the slot is free
    b2Body* body = nullptr;
    /// Sum of the transform versions up to the root when the body last matched its transform.
    std::uint64_t syncedVersion = 0;
    /// Pose at the start of the step (as the last write-back or move by code left it), so the
    /// write-back sees what the step moved.
    b2Vec2 stepStart{0.0f, 0.0f};
    float stepStartAngle = 0.0f;
    /// Vertical channel: world height of the object's origin, its speed and this step's force.
    float y = 0.0f;
    float vy = 0.0f;
    float forceY = 0.0f;
    /// The rigid body's settings, kept here so the step does not reach into the component.
    float mass = 1.0f;
    float drag = 0.0f;
    float gravity = 0.0f; ///< downward acceleration (m/s²), 0 without gravity
    bool dynamic = false;
    /// A kinematic body carries the velocity that moved it to its transform in the last step.
    bool sweeping = false;
    /// A shape turns with the body (a box, an off-centre circle), so a turn by code must reach Box2D.
    bool angleMatters = false;

    Rigidbody* rigidbody = nullptr; ///< null: the object's colliders are static
    std::vector<std::uint32_t> colliders;
    glm::vec3 syncedScale{1.0f};
};

/// One Box2D fixture and what the contact tracking needs of it.
struct ColliderSlot {
    Collider* component = nullptr; ///< null while the slot is free
    /// Grows when the slot is freed, so queued notices about the old collider can tell it is gone.
    std::uint32_t generation = 0;
    std::uint32_t body = NONE;
    b2Fixture* fixture = nullptr;
    /// The crowd body it shapes, or NONE (then `body` and `fixture` are Box2D's).
    std::uint32_t crowd = NONE;
    /// Height range relative to the body's y.
    float bottom = 0.0f;
    float top = 0.0f;
};

/// What ties a crowd body to its scene object. Its transform tells of its own changes; its parents'
/// are asked at each step, and a horde shares them.
struct CrowdOwner {
    GameObject* object = nullptr;
    Rigidbody* rigidbody = nullptr;
    std::uint32_t collider = NONE; ///< its one collider's slot
    /// The transform's parent when the body last matched its transform, and the sum of the versions
    /// from there to the root then.
    Handle<Transform> parent;
    std::uint64_t parentVersion = 0;
    glm::vec3 syncedScale{1.0f};
    /// Its transform was changed by code since the body last matched it.
    bool changed = false;
    /// A kinematic body carries the velocity that moved it to its transform in the last step.
    bool sweeping = false;
};

/// A crowd collider touching a Box2D one, as the last step left them.
struct CrowdPair {
    std::uint32_t crowd, other;
    std::uint32_t crowdGeneration, otherGeneration;
    bool trigger;
    [[nodiscard]] auto Key() const { return std::tie(crowd, other, crowdGeneration, otherGeneration); }
};

/// The Box2D world, the crowd beside it, and the tables that tie both to scene components.
class Simulation final : private TransformListener {
public:
    // A crowd pushing toward one point settles well with few iterations, and they are most of the
    // solver's cost at a few thousand bodies.
    static constexpr int VELOCITY_ITERATIONS = 4;
    static constexpr int POSITION_ITERATIONS = 2;
    /// Friction between touching colliders.
    static constexpr float FRICTION = 0.2f;

    Simulation();
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    void AddBody(Rigidbody& rigidbody);
    void RemoveBody(Rigidbody& rigidbody);
    /// Pushes mass, drag, kinematic and frozen-rotation settings to Box2D.
    void ApplySettings(Rigidbody& rigidbody);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    /// Rebuilds a collider's shape and trigger flag in place (its contacts live on).
    void RefreshCollider(Collider& collider);

    void Step(float dt);
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      bool hitTriggers);

    [[nodiscard]] ColliderSlot& ColliderAt(std::uint32_t index) { return colliders[index]; }
    [[nodiscard]] BodySlot& BodyAt(std::uint32_t index) { return bodies[index]; }
    [[nodiscard]] bool HeightsOverlap(std::uint32_t a, std::uint32_t b) const;
    /// World height range of a collider.
    [[nodiscard]] glm::vec2 Heights(std::uint32_t collider) const;
    [[nodiscard]] b2World& World() { return world; }
    [[nodiscard]] physics::Crowd& CrowdBodies() { return crowd; }
    [[nodiscard]] const CrowdOwner& CrowdOwnerOf(std::uint32_t crowdBody) const {
        return crowdOwners[crowdBody];
    }
    /// A force on a dynamic crowd body over the next step. Summed by id, in the order the game pushes,
    /// which is about the order of the bodies' objects in memory; the crowd gets the sums at the step.
    void PushCrowdBody(std::uint32_t crowdBody, const glm::vec3& force) {
        glm::vec3& sum = pushes[crowdBody];
        if (sum == glm::vec3(0.0f))
            pushed.push_back(crowdBody);
        sum += force;
    }

private:
    BodySlot& NewBody(GameObject& object, b2BodyType type);
    void FreeBody(BodySlot& slot);
    BodySlot* FindBody(GameObject& object);
    static std::uint32_t IndexOf(const BodySlot& slot);
    void CreateFixture(BodySlot& body, std::uint32_t index);
    void UpdateShapes(BodySlot& body);
    /// The body's height range changed: Box2D must pair its fixtures again.
    void Refilter(BodySlot& body);
    void ApplyMass(BodySlot& slot);

    void SyncFromTransforms(float dt);
    void FollowTransform(BodySlot& slot, float dt);
    void WriteBack(float dt);

    // The crowd (SimulationCrowd.cpp).
    [[nodiscard]] bool HasOtherBody(const Rigidbody& rigidbody) const;
    /// The object's rigid body when it is in the crowd.
    [[nodiscard]] const Rigidbody* CrowdBodyOf(const GameObject& object) const;
    void AddCrowdBody(Rigidbody& rigidbody);
    void RemoveCrowdBody(Rigidbody& rigidbody);
    void ReshapeCrowdBody(std::uint32_t crowdBody);
    /// Asks the body's transform for the changes the body must follow.
    void ListenToCrowdTransform(const Rigidbody& rigidbody);
    void OnTransformChanged(std::uint32_t crowdBody) override;
    void SyncCrowd(float dt);
    /// Loads the transforms of the bodies with ids in [begin, end) that the step moved.
    void TouchMovedTransforms(std::uint32_t begin, std::uint32_t end) const;
    static constexpr std::uint32_t TOUCH_RUN = 32;
    void FollowCrowdTransform(std::uint32_t crowdBody, CrowdOwner& owner, float dt);
    void StepCrowd(float dt);
    /// Hands the pushes to the crowd in one tight loop, where its scattered reads overlap.
    void HandOverPushes();
    void CollectObstacles();
    void PushObstacles();
    void UpdateCrowdPairs();
    void WriteBackCrowd();

    b2World world;
    ContactTracker contacts;
    std::deque<BodySlot> bodies;
    std::vector<std::uint32_t> freeBodies;
    std::deque<ColliderSlot> colliders;
    std::vector<std::uint32_t> freeColliders;
    std::vector<b2Fixture*> queryBuffer;

    physics::Crowd crowd;
    std::vector<CrowdOwner> crowdOwners; ///< by crowd id
    std::vector<glm::vec3> pushes;       ///< by crowd id: the forces of the next step
    std::vector<std::uint32_t> pushed;   ///< ids given pushes since the last step
    std::vector<Obstacle> obstacles;     ///< this step's Box2D fixtures as the crowd sees them
    std::vector<b2Body*> obstacleBodies;
    std::vector<CrowdPair> crowdPairs; ///< sorted by key
    std::vector<CrowdPair> crowdPairsNow;
    std::vector<std::uint32_t> movedAt; ///< by crowd id: its index in the crowd when the step moved it
};

/// A rigid body's settings as the crowd takes them.
[[nodiscard]] CrowdBodyTuning TuningOf(const Rigidbody& rigidbody);

/// Turn about the vertical axis (radians, right-handed) of a rotation that may also tilt.
[[nodiscard]] float Yaw(const glm::quat& rotation);

/// Sum of the transform versions from `transform` to its root: changes whenever the world pose may have.
[[nodiscard]] std::uint64_t HierarchyVersion(const Transform& transform);

} // namespace wb::physics
