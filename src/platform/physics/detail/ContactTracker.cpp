#include "platform/physics/detail/ContactTracker.h"

#include "platform/physics/Collider.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/detail/Simulation.h"

#include <algorithm>

namespace wb::physics {

namespace {

std::uint32_t SlotOf(b2Fixture* fixture) { return static_cast<std::uint32_t>(fixture->GetUserData().pointer); }

bool IsTriggerPair(b2Contact* contact) {
    return contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
}

void Erase(std::vector<std::uint32_t>& list, std::uint32_t value) {
    auto it = std::find(list.begin(), list.end(), value);
    *it = list.back();
    list.pop_back();
}

void Replace(std::vector<std::uint32_t>& list, std::uint32_t from, std::uint32_t to) {
    *std::find(list.begin(), list.end(), from) = to;
}

} // namespace

void ContactTracker::BeginContact(b2Contact* contact) {
    const auto index = static_cast<std::uint32_t>(pairs.size());
    Pair& pair = pairs.emplace_back(Pair{contact, SlotOf(contact->GetFixtureA()), SlotOf(contact->GetFixtureB()), false});
    simulation.ColliderAt(pair.a).touching.push_back(index);
    simulation.ColliderAt(pair.b).touching.push_back(index);
    if (!suspended.empty())
        Resume(pair);
}

void ContactTracker::Resume(Pair& pair) {
    for (auto it = suspended.begin(); it != suspended.end(); ++it) {
        const bool same = (it->a == pair.a && it->b == pair.b) || (it->a == pair.b && it->b == pair.a);
        if (same && Current(it->a, it->generationA) && Current(it->b, it->generationB)) {
            pair.touching = true;
            suspended.erase(it);
            return;
        }
    }
}

void ContactTracker::EndSuspended() {
    for (const Suspended& s : suspended)
        if (s.trigger && Current(s.a, s.generationA) && Current(s.b, s.generationB))
            Queue(Kind::TriggerExit, s.a, s.b);
    suspended.clear();
}

void ContactTracker::EndContact(b2Contact* contact) {
    const auto& list = simulation.ColliderAt(SlotOf(contact->GetFixtureA())).touching;
    for (const std::uint32_t index : list) {
        if (pairs[index].contact != contact)
            continue;
        const Pair& pair = pairs[index];
        if (pair.touching) {
            if (simulation.World().IsLocked()) {
                if (IsTriggerPair(contact))
                    Queue(Kind::TriggerExit, pair.a, pair.b);
            } else {
                // Awake, so that Box2D looks at the pair again in the next step.
                contact->GetFixtureA()->GetBody()->SetAwake(true);
                contact->GetFixtureB()->GetBody()->SetAwake(true);
                const ColliderSlot& a = simulation.ColliderAt(pair.a);
                const ColliderSlot& b = simulation.ColliderAt(pair.b);
                suspended.push_back({pair.a, pair.b, a.generation, b.generation, IsTriggerPair(contact)});
            }
        }
        RemovePair(index);
        return;
    }
}

void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
    if (!simulation.HeightsOverlap(SlotOf(contact->GetFixtureA()), SlotOf(contact->GetFixtureB())))
        contact->SetEnabled(false);
}

void ContactTracker::RemovePair(std::uint32_t index) {
    const Pair removed = pairs[index];
    Erase(simulation.ColliderAt(removed.a).touching, index);
    Erase(simulation.ColliderAt(removed.b).touching, index);
    const auto last = static_cast<std::uint32_t>(pairs.size() - 1);
    if (index != last) {
        const Pair& moved = pairs[last];
        Replace(simulation.ColliderAt(moved.a).touching, last, index);
        Replace(simulation.ColliderAt(moved.b).touching, last, index);
        pairs[index] = moved;
    }
    pairs.pop_back();
}

void ContactTracker::UpdateStates() {
    for (Pair& pair : pairs) {
        const bool now = simulation.HeightsOverlap(pair.a, pair.b);
        if (now == pair.touching)
            continue;
        pair.touching = now;
        if (IsTriggerPair(pair.contact))
            Queue(now ? Kind::TriggerEnter : Kind::TriggerExit, pair.a, pair.b);
        else if (now)
            QueueCollision(pair);
    }
    EndSuspended();
}

void ContactTracker::QueueCollision(const Pair& pair) {
    b2WorldManifold world;
    pair.contact->GetWorldManifold(&world);
    const int count = std::max(pair.contact->GetManifold()->pointCount, 1);
    b2Vec2 sum(0.0f, 0.0f);
    for (int i = 0; i < count; ++i)
        sum += world.points[i];
    const glm::vec2 ha = simulation.Heights(pair.a);
    const glm::vec2 hb = simulation.Heights(pair.b);
    const float height = 0.5f * (std::max(ha.x, hb.x) + std::min(ha.y, hb.y));
    const glm::vec3 point(sum.x / static_cast<float>(count), height, sum.y / static_cast<float>(count));
    Queue(Kind::CollisionEnter, pair.a, pair.b, point, glm::vec3(world.normal.x, 0.0f, world.normal.y));
}

void ContactTracker::Queue(Kind kind, std::uint32_t a, std::uint32_t b, const glm::vec3& point,
                           const glm::vec3& normal) {
    notices.push_back(
        Notice{kind, a, b, simulation.ColliderAt(a).generation, simulation.ColliderAt(b).generation, point, normal});
}

bool ContactTracker::Current(std::uint32_t collider, std::uint32_t generation) const {
    const ColliderSlot& slot = simulation.ColliderAt(collider);
    return slot.component && slot.generation == generation;
}

void ContactTracker::Deliver() {
    if (notices.empty())
        return;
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
    if (!Current(self, selfGeneration) || !Current(other, otherGeneration))
        return;
    const GameObject& object = simulation.ColliderAt(self).component->Owner();
    // The listeners of one object hear a notice together: one of them destroying the other object
    // does not hide it from the rest (the other collider's memory lasts until the end of the frame).
    Collider& otherCollider = *simulation.ColliderAt(other).component;
    // Index loop: a listener may add components to its object.
    const auto& components = object.Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (!Current(self, selfGeneration))
            return;
        Component* component = components[i].get();
        auto* listener = dynamic_cast<IContactListener*>(component);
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
            listener->OnCollisionEnter(Collision{otherCollider, notice.point, toA ? -notice.normal : notice.normal});
            break;
        }
    }
}

} // namespace wb::physics
