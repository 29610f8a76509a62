#pragma once
#include <box2d/b2_world_callbacks.h>
#include <glm/glm.hpp>

#include <cstdint>
#include <typeinfo>
#include <utility>
#include <vector>

namespace wb {
class Component;
class IContactListener;
} // namespace wb

namespace wb::physics {

class Simulation;

/// Lets Box2D pair only colliders whose height ranges overlap, turns its begin and end of touching
/// into notices, and hands them to the components after the step. Box2D calls it inside its step;
/// it never calls game code from there.
class ContactTracker final : public b2ContactListener, public b2ContactFilter {
public:
    explicit ContactTracker(Simulation& simulation) : simulation(simulation) {}

    /// Heights decide; a body whose height range changes has its fixtures filtered again.
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    /// After the step: pairs dropped by a body's type change that did not touch again have ended.
    void EndSuspended();
    /// Hands the queued notices to the listeners of both objects, skipping colliders that are gone.
    void Deliver();

    /// Pairs found outside Box2D (crowd bodies against its fixtures), queued with its own.
    /// `normal` points from `a` toward `b`.
    void Began(std::uint32_t a, std::uint32_t b, bool trigger, const glm::vec3& point,
               const glm::vec3& normal);
    /// A trigger pair found outside Box2D stopped overlapping.
    void TriggerEnded(std::uint32_t a, std::uint32_t b);

private:
    enum class Kind : std::uint8_t { TriggerEnter, TriggerExit, CollisionEnter };
    /// A touching pair Box2D dropped outside its step (a body changed type, or a collider is being
    /// removed). When the same colliders touch again in the next step the pair goes on as if nothing
    /// happened; otherwise it ended.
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

    void Queue(Kind kind, std::uint32_t a, std::uint32_t b, const glm::vec3& point = {},
               const glm::vec3& normal = {});
    void QueueCollision(b2Contact& contact, std::uint32_t a, std::uint32_t b);
    bool Resume(std::uint32_t a, std::uint32_t b);
    bool Current(std::uint32_t collider, std::uint32_t generation) const;
    void Tell(const Notice& notice, bool toA);
    /// The component as a listener, or nullptr; a type known not to listen costs no cast.
    IContactListener* Listener(Component& component);

    Simulation& simulation;
    std::vector<Suspended> suspended;
    std::vector<Notice> notices;
    std::vector<Notice> delivering;
    /// Component types seen in delivery and whether they listen (few, so a list beats a map).
    std::vector<std::pair<const std::type_info*, bool>> listenerTypes;
};

} // namespace wb::physics
