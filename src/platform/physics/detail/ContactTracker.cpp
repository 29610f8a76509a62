/*
 * Gathers the begin and end of touching as notices while physics runs and tells the components
 * later, when game code may change the world. Notices name colliders by slot number and
 * generation, so one that has left its slot since is recognised and skipped. Pairs that Box2D
 * drops outside its step wait in `suspended`, where a new touch cancels their ending. After a
 * step, `EndSuspended` has to run before `Deliver` for its exits to go out in the same round.
 */
#include "platform/physics/detail/ContactTracker.h"

#include "platform/physics/Collider.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/detail/Simulation.h"

#include <algorithm>
#include <iterator>

namespace wb::physics {

namespace {

// A fixture's user data holds the slot number itself, not an address.
std::uint32_t SlotOf(b2Fixture* fixture) {
    return static_cast<std::uint32_t>(fixture->GetUserData().pointer);
}

bool IsTriggerPair(b2Contact* contact) {
    return contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
}

} // namespace

// Box2D's default filter is not consulted, so fixture categories, masks and groups play no part in
// this answer.
bool ContactTracker::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    return simulation.HeightsOverlap(SlotOf(fixtureA), SlotOf(fixtureB));
}

void ContactTracker::BeginContact(b2Contact* contact) {
    const std::uint32_t a = SlotOf(contact->GetFixtureA());
    const std::uint32_t b = SlotOf(contact->GetFixtureB());
    // A resumed pair was announced when it first touched, so it gets no second enter notice.
    if (!suspended.empty() && Resume(a, b))
        return;
    if (IsTriggerPair(contact))
        Queue(Kind::TriggerEnter, a, b);
    else
        QueueCollision(*contact, a, b);
}

void ContactTracker::EndContact(b2Contact* contact) {
    const std::uint32_t a = SlotOf(contact->GetFixtureA());
    const std::uint32_t b = SlotOf(contact->GetFixtureB());
    // The world is locked only during its step, so here the pair really separated. Solid pairs
    // have no exit notice and end silently.
    if (simulation.World().IsLocked()) {
        if (IsTriggerPair(contact))
            Queue(Kind::TriggerExit, a, b);
        return;
    }
    // Awake, so that Box2D looks at the pair again in the next step.
    contact->GetFixtureA()->GetBody()->SetAwake(true);
    contact->GetFixtureB()->GetBody()->SetAwake(true);
    suspended.push_back({a, b, simulation.ColliderAt(a).generation, simulation.ColliderAt(b).generation,
                         IsTriggerPair(contact)});
}

bool ContactTracker::Resume(std::uint32_t a, std::uint32_t b) {
    for (auto it = suspended.begin(); it != suspended.end(); ++it) {
        // Box2D may name the two fixtures in the other order when they touch again, so both orders
        // match.
        const bool same = (it->a == a && it->b == b) || (it->a == b && it->b == a);
        if (same && Current(it->a, it->generationA) && Current(it->b, it->generationB)) {
            suspended.erase(it);
            return true;
        }
    }
    return false;
}

void ContactTracker::EndSuspended() {
    for (const Suspended& s : suspended)
        if (s.trigger && Current(s.a, s.generationA) && Current(s.b, s.generationB))
            Queue(Kind::TriggerExit, s.a, s.b);
    // Cleared even for solid or outdated pairs, or a touch in a later step would be taken for a
    // continuation.
    suspended.clear();
}

void ContactTracker::QueueCollision(b2Contact& contact, std::uint32_t a, std::uint32_t b) {
    b2WorldManifold world;
    contact.GetWorldManifold(&world);
    // At least 1, because the sum is divided by this count. Two points at x 1 and 3 are reported
    // as one at x 2.
    const int count = std::max(contact.GetManifold()->pointCount, 1);
    b2Vec2 sum(0.0f, 0.0f);
    for (int i = 0; i < count; ++i)
        sum += world.points[i];
    const glm::vec2 ha = simulation.Heights(a);
    const glm::vec2 hb = simulation.Heights(b);
    // The common range runs from the higher bottom to the lower top: heights 0 to 2 and 1 to 3
    // share 1 to 2, giving 1.5.
    const float height = 0.5f * (std::max(ha.x, hb.x) + std::min(ha.y, hb.y));
    const auto n = static_cast<float>(count);
    // Box2D's normal points from fixture A to fixture B, so `a` and `b` must stay in that order.
    Queue(Kind::CollisionEnter, a, b, glm::vec3(sum.x / n, height, sum.y / n),
          glm::vec3(world.normal.x, 0.0f, world.normal.y));
}

void ContactTracker::Began(std::uint32_t a, std::uint32_t b, bool trigger, const glm::vec3& point,
                           const glm::vec3& normal) {
    if (trigger)
        Queue(Kind::TriggerEnter, a, b);
    else
        Queue(Kind::CollisionEnter, a, b, point, normal);
}

void ContactTracker::TriggerEnded(std::uint32_t a, std::uint32_t b) {
    Queue(Kind::TriggerExit, a, b);
}

void ContactTracker::Queue(Kind kind, std::uint32_t a, std::uint32_t b, const glm::vec3& point,
                           const glm::vec3& normal) {
    // Generations are taken now, so a slot that changes hands before delivery no longer matches.
    notices.push_back(Notice{kind, a, b, simulation.ColliderAt(a).generation,
                             simulation.ColliderAt(b).generation, point, normal});
}

bool ContactTracker::Current(std::uint32_t collider, std::uint32_t generation) const {
    const ColliderSlot& slot = simulation.ColliderAt(collider);
    return slot.component && slot.generation == generation;
}

void ContactTracker::Deliver() {
    if (notices.empty())
        return;
    // A listener may cause new notices. They go into the other vector, which leaves this loop's
    // iterators valid, and wait for the next call.
    delivering.swap(notices);
    for (const Notice& notice : delivering) {
        Tell(notice, true);
        Tell(notice, false);
    }
    delivering.clear();
}

void ContactTracker::Tell(const Notice& notice, bool toA) {
    const std::uint32_t self = toA ? notice.a : notice.b;
    const std::uint32_t other = toA ? notice.b : notice.a;
    const std::uint32_t selfGeneration = toA ? notice.generationA : notice.generationB;
    const std::uint32_t otherGeneration = toA ? notice.generationB : notice.generationA;
    // Checked anew for each side: if A's listeners remove either collider, B's side hears nothing.
    if (!Current(self, selfGeneration) || !Current(other, otherGeneration))
        return;
    const GameObject& object = simulation.ColliderAt(self).component->Owner();
    // The listeners of one object hear a notice together: one of them destroying the other object
    // does not hide it from the rest (the other collider's memory lasts until the end of the frame).
    Collider& otherCollider = *simulation.ColliderAt(other).component;
    // Index loop: a listener may add components to its object.
    const auto& components = object.Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        // Only this object's own collider is checked again, since an earlier listener may have
        // removed it.
        if (!Current(self, selfGeneration))
            return;
        Component* component = components[i].get();
        IContactListener* listener = Listener(*component);
        if (!listener || !component->IsAlive() || !component->IsActiveAndEnabled())
            continue;
        switch (notice.kind) {
        case Kind::TriggerEnter:
            listener->OnTriggerEnter(otherCollider);
            break;
        case Kind::TriggerExit:
            listener->OnTriggerExit(otherCollider);
            break;
        case Kind::CollisionEnter:
            // The listener expects a normal from the other collider toward its own. With A to the
            // left of B the stored normal is (1, 0, 0); A is told (-1, 0, 0) and B the stored one.
            listener->OnCollisionEnter(
                Collision{otherCollider, notice.point, toA ? -notice.normal : notice.normal});
            break;
        }
    }
}

IContactListener* ContactTracker::Listener(Component& component) {
    // `typeid` on a reference gives the component's dynamic type. Should one type have two
    // `type_info` addresses, it merely gets two entries with the same answer.
    const std::type_info* type = &typeid(component);
    auto known = std::find_if(listenerTypes.begin(), listenerTypes.end(),
                              [type](const auto& entry) { return entry.first == type; });
    if (known == listenerTypes.end()) {
        listenerTypes.emplace_back(type, dynamic_cast<IContactListener*>(&component) != nullptr);
        known = std::prev(listenerTypes.end());
    }
    // Only the yes or no is remembered; the listener's address belongs to each object, so a
    // listening type is cast every time.
    return known->second ? dynamic_cast<IContactListener*>(&component) : nullptr;
}

} // namespace wb::physics
