#pragma once
#include <box2d/b2_world_callbacks.h>
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

class b2World;

namespace wb::physics {

class Simulation;

/// Follows Box2D's touching pairs, decides which also touch in height, and queues the notices that
/// `Deliver` hands to the components after the step. Box2D calls it inside its step; it never calls
/// game code from there.
class ContactTracker final : public b2ContactListener {
public:
    explicit ContactTracker(Simulation& simulation) : simulation(simulation) {}

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    /// Switches off the response of solid pairs that do not overlap in height.
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    /// After the step: compares every touching pair's height overlap with the last step's and queues
    /// begin and end notices for the pairs that changed.
    void UpdateStates();
    /// Hands the queued notices to the listeners of both objects, skipping colliders that are gone.
    void Deliver();

private:
    enum class Kind : std::uint8_t { TriggerEnter, TriggerExit, CollisionEnter };
    struct Pair {
        b2Contact* contact;
        std::uint32_t a, b; // collider slots of fixtures A and B
        bool touching;      // in the plane and in height
    };
    /// A pair Box2D dropped outside its step while it touched (a body changed type, or a collider is
    /// being removed). When the same colliders touch again in the next step the pair goes on as if
    /// nothing happened; otherwise it ended.
    struct Suspended {
        std::uint32_t a, b;
        std::uint32_t generationA, generationB;
        bool trigger;
    };
    struct Notice {
        Kind kind;
        std::uint32_t a, b;
        std::uint32_t generationA, generationB;
        glm::vec3 point;
        glm::vec3 normal; // from A toward B
    };

    void Queue(Kind kind, std::uint32_t a, std::uint32_t b, const glm::vec3& point = {}, const glm::vec3& normal = {});
    void QueueCollision(const Pair& pair);
    void Resume(Pair& pair);
    void EndSuspended();
    void RemovePair(std::uint32_t index);
    bool Current(std::uint32_t collider, std::uint32_t generation) const;
    void Tell(const Notice& notice, bool toA);

    Simulation& simulation;
    std::vector<Pair> pairs;
    std::vector<Suspended> suspended;
    std::vector<Notice> notices;
    std::vector<Notice> delivering;
};

} // namespace wb::physics
