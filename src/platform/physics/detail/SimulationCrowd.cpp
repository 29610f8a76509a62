#include "platform/core/MathUtil.h"
#include "platform/core/Prefetch.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/Simulation.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace wb::physics {

namespace {

/// Moves smaller than this (m) are rounding from a transform's parents, not moves by code.
constexpr float POSITION_TOLERANCE = 1e-5f;
constexpr float MIN_RADIUS = b2_linearSlop;

glm::vec3 OnPlane(const glm::vec2& p, float height = 0.0f) {
    return {p.x, height, p.y};
}

} // namespace

CrowdBodyTuning TuningOf(const Rigidbody& rigidbody) {
    return {rigidbody.Mass(),        rigidbody.Drag(),
            rigidbody.AngularDrag(), rigidbody.UseGravity() ? PhysicsWorld::GRAVITY : 0.0f,
            rigidbody.IsKinematic(), rigidbody.FreezeRotation()};
}

bool Simulation::HasOtherBody(const Rigidbody& rigidbody) const {
    for (const auto& component : rigidbody.Owner().Components())
        if (const auto* other = dynamic_cast<const Rigidbody*>(component.get());
            other && other != &rigidbody && (other->slot || other->crowdBody != NONE))
            return true;
    return false;
}

const Rigidbody* Simulation::CrowdBodyOf(const GameObject& object) const {
    for (const auto& component : object.Components())
        if (const auto* rigidbody = dynamic_cast<const Rigidbody*>(component.get());
            rigidbody && rigidbody->crowdBody != NONE && rigidbody->simulation == this)
            return rigidbody;
    return nullptr;
}

// ---- bodies and their collider ----

void Simulation::AddCrowdBody(Rigidbody& rigidbody) {
    GameObject& object = rigidbody.Owner();
    // Colliders enabled before the body sit on a static Box2D body: they come over.
    std::vector<Collider*> moving;
    if (BodySlot* slot = FindBody(object)) {
        for (std::uint32_t c : slot->colliders)
            moving.push_back(colliders[c].component);
        for (Collider* collider : moving)
            RemoveCollider(*collider);
    }
    const Transform& transform = object.GetTransform();
    const glm::vec3 position = transform.Position();
    CrowdBodySettings settings;
    settings.position = {position.x, position.z};
    settings.y = position.y;
    if (!rigidbody.IsKinematic()) {
        settings.velocity = {rigidbody.velocity.x, rigidbody.velocity.z};
        settings.vy = rigidbody.velocity.y;
        if (!rigidbody.FreezeRotation())
            settings.spin = rigidbody.angularVelocity.y;
    }
    const Crowd::Id id = crowd.Add(settings, TuningOf(rigidbody), CrowdShape{});
    if (crowdOwners.size() <= id) {
        crowdOwners.resize(id + 1);
        pushes.resize(id + 1, glm::vec3(0.0f));
    }
    Transform* parent = transform.Parent();
    crowdOwners[id] = CrowdOwner{
        &object, &rigidbody, NONE, parent, parent ? HierarchyVersion(*parent) : 0, transform.LossyScale()};
    rigidbody.crowdBody = id;
    rigidbody.simulation = this;
    ListenToCrowdTransform(rigidbody);
    for (Collider* collider : moving)
        AddCollider(*collider);
}

void Simulation::RemoveCrowdBody(Rigidbody& rigidbody) {
    const std::uint32_t id = rigidbody.crowdBody;
    rigidbody.velocity = rigidbody.Velocity();
    rigidbody.angularVelocity = rigidbody.AngularVelocity();
    const std::uint32_t colliderSlot = crowdOwners[id].collider;
    Collider* collider = colliderSlot == NONE ? nullptr : colliders[colliderSlot].component;
    if (collider)
        RemoveCollider(*collider);
    crowd.Remove(id);
    pushes[id] = glm::vec3(0.0f);
    crowdOwners[id].object->GetTransform().StopListening();
    crowdOwners[id] = CrowdOwner{};
    rigidbody.crowdBody = NONE;
    rigidbody.simulation = nullptr;
    // Without its body the collider stays, static.
    if (collider)
        AddCollider(*collider);
}

void Simulation::ReshapeCrowdBody(std::uint32_t crowdBody) {
    const CrowdOwner& owner = crowdOwners[crowdBody];
    CrowdShape shape;
    if (owner.collider != NONE) {
        const Collider& collider = *colliders[owner.collider].component;
        const Footprint f = collider.Shape(owner.syncedScale);
        shape.kind = collider.IsTrigger() ? CrowdShape::Kind::Trigger : CrowdShape::Kind::Solid;
        shape.radius = std::max(
            f.kind == Footprint::Kind::Circle ? f.radius : std::max(f.halfSize.x, f.halfSize.y), MIN_RADIUS);
        shape.bottom = f.bottom;
        shape.top = f.top;
    }
    crowd.SetShape(crowdBody, shape);
}

// ---- the step ----

void Simulation::ListenToCrowdTransform(const Rigidbody& rigidbody) {
    // A kinematic body sweeps to its transform at every change of it, a turn included; a dynamic one
    // keeps its own turn and follows only where its transform is put.
    const std::uint8_t changes = Transform::PLACED | (rigidbody.IsKinematic() ? Transform::TURNED : 0);
    rigidbody.Owner().GetTransform().Listen(*this, rigidbody.crowdBody, changes);
}

void Simulation::OnTransformChanged(std::uint32_t crowdBody) {
    crowdOwners[crowdBody].changed = true;
}

void Simulation::SyncCrowd(float dt) {
    // Only the bodies whose transforms changed, or whose parents did, read their transforms. A horde
    // hangs under one parent, whose sum is taken once for a run of bodies that share it.
    const Transform* lastParent = nullptr;
    std::uint64_t lastVersion = 0;
    for (std::uint32_t id = 0; id < crowdOwners.size(); ++id) {
        CrowdOwner& owner = crowdOwners[id];
        if (!owner.object)
            continue;
        const Transform* parent = owner.parent.Get();
        if (parent != lastParent) {
            lastParent = parent;
            lastVersion = parent ? HierarchyVersion(*parent) : 0;
        }
        if (owner.changed || lastVersion != owner.parentVersion) {
            FollowCrowdTransform(id, owner, dt);
        } else if (owner.sweeping) {
            // The transform stood still since the last step: so does the kinematic body.
            crowd.SetVelocity(id, glm::vec2(0.0f));
            crowd.SetVerticalVelocity(id, 0.0f);
            owner.sweeping = false;
        }
    }
}

void Simulation::FollowCrowdTransform(std::uint32_t id, CrowdOwner& owner, float dt) {
    const Transform& transform = owner.object->GetTransform();
    owner.changed = false;
    Transform* parent = transform.Parent();
    if (owner.parent.Get() != parent)
        owner.parent = parent;
    owner.parentVersion = parent ? HierarchyVersion(*parent) : 0;
    const glm::vec3 scale = transform.LossyScale();
    if (scale != owner.syncedScale) {
        owner.syncedScale = scale;
        ReshapeCrowdBody(id);
    }
    const glm::vec3 position = transform.Position();
    const glm::vec2 target(position.x, position.z);
    const glm::vec2 shift = target - crowd.Position(id);
    const bool moved = glm::dot(shift, shift) > POSITION_TOLERANCE * POSITION_TOLERANCE;
    if (crowd.IsKinematic(id)) {
        // Swept over the step by velocity, so it pushes what is in its way; a longer jump is a teleport.
        const bool jump = glm::dot(shift, shift) > Crowd::MAX_TRANSLATION * Crowd::MAX_TRANSLATION;
        if (jump) {
            crowd.Place(id, target);
            crowd.SetVelocity(id, glm::vec2(0.0f));
        } else {
            crowd.SetVelocity(id, moved ? shift / dt : glm::vec2(0.0f));
        }
        crowd.SetVerticalVelocity(id, jump ? 0.0f : (position.y - crowd.Height(id)) / dt);
        owner.sweeping = !jump;
    } else if (moved) {
        crowd.Place(id, target);
    }
    crowd.SetHeight(id, position.y);
}

void Simulation::HandOverPushes() {
    for (const std::uint32_t id : pushed) {
        // A body removed since keeps no pushes; its id may be another's by now.
        if (crowd.Contains(id))
            crowd.AddForce(id, pushes[id]);
        pushes[id] = glm::vec3(0.0f);
    }
    pushed.clear();
}

void Simulation::StepCrowd(float dt) {
    HandOverPushes();
    if (crowd.Count() == 0 && crowdPairs.empty())
        return;
    CollectObstacles();
    crowd.Step(dt, obstacles);
    PushObstacles();
    UpdateCrowdPairs();
}

void Simulation::CollectObstacles() {
    obstacles.clear();
    obstacleBodies.clear();
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        const b2Transform& pose = body->GetTransform();
        const float inverseMass = body->GetType() == b2_dynamicBody ? 1.0f / body->GetMass() : 0.0f;
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            Obstacle o;
            o.collider = static_cast<std::uint32_t>(fixture->GetUserData().pointer);
            o.trigger = fixture->IsSensor();
            o.inverseMass = inverseMass;
            const glm::vec2 heights = Heights(o.collider);
            o.bottom = heights.x;
            o.top = heights.y;
            if (fixture->GetType() == b2Shape::e_circle) {
                const auto& circle = static_cast<const b2CircleShape&>(*fixture->GetShape());
                const b2Vec2 c = b2Mul(pose, circle.m_p);
                o.kind = Obstacle::Kind::Circle;
                o.center = {c.x, c.y};
                o.radius = circle.m_radius;
            } else {
                const auto& box = static_cast<const b2PolygonShape&>(*fixture->GetShape());
                const b2Vec2 c = b2Mul(pose, box.m_centroid);
                const b2Vec2 half = box.m_vertices[2] - box.m_centroid;
                o.kind = Obstacle::Kind::Box;
                o.center = {c.x, c.y};
                o.halfSize = {half.x, half.y};
                o.axisX = {pose.q.c, pose.q.s};
            }
            obstacles.push_back(o);
            obstacleBodies.push_back(body);
        }
    }
}

void Simulation::PushObstacles() {
    for (std::size_t k = 0; k < obstacles.size(); ++k) {
        const glm::vec2 shift = obstacles[k].shift;
        if (shift == glm::vec2(0.0f))
            continue;
        b2Body& body = *obstacleBodies[k];
        body.SetTransform(body.GetPosition() + b2Vec2(shift.x, shift.y), body.GetAngle());
        // Pushed back, it loses the speed it had into the crowd, and gains none.
        const b2Vec2 v = body.GetLinearVelocity();
        const glm::vec2 n = glm::normalize(shift);
        const float along = v.x * n.x + v.y * n.y;
        if (along < 0.0f)
            body.SetLinearVelocity(v - b2Vec2(along * n.x, along * n.y));
    }
}

void Simulation::UpdateCrowdPairs() {
    crowdPairsNow.clear();
    for (const ObstacleContact& contact : crowd.Contacts()) {
        const std::uint32_t mine = crowdOwners[contact.body].collider;
        if (mine == NONE)
            continue;
        const Obstacle& o = obstacles[contact.obstacle];
        const bool trigger = o.trigger || crowd.Shape(contact.body).kind == CrowdShape::Kind::Trigger;
        const CrowdPair pair{mine, o.collider, colliders[mine].generation, colliders[o.collider].generation,
                             trigger};
        crowdPairsNow.push_back(pair);
        if (std::binary_search(crowdPairs.begin(), crowdPairs.end(), pair,
                               [](const CrowdPair& a, const CrowdPair& b) { return a.Key() < b.Key(); }))
            continue;
        const glm::vec2 ha = Heights(mine);
        const glm::vec2 hb = Heights(o.collider);
        const float height = 0.5f * (std::max(ha.x, hb.x) + std::min(ha.y, hb.y));
        // The crowd collider is A; the normal runs from it toward the obstacle.
        contacts.Began(mine, o.collider, trigger, OnPlane(contact.point, height), -OnPlane(contact.normal));
    }
    std::sort(crowdPairsNow.begin(), crowdPairsNow.end(),
              [](const CrowdPair& a, const CrowdPair& b) { return a.Key() < b.Key(); });
    // Pairs of the last step not found again have ended; one with a collider gone is never told.
    auto now = crowdPairsNow.begin();
    for (const CrowdPair& before : crowdPairs) {
        while (now != crowdPairsNow.end() && now->Key() < before.Key())
            ++now;
        const bool still = now != crowdPairsNow.end() && now->Key() == before.Key();
        const bool current = colliders[before.crowd].component &&
                             colliders[before.crowd].generation == before.crowdGeneration &&
                             colliders[before.other].component &&
                             colliders[before.other].generation == before.otherGeneration;
        if (!still && before.trigger && current)
            contacts.TriggerEnded(before.crowd, before.other);
    }
    crowdPairs.swap(crowdPairsNow);
}

void Simulation::TouchMovedTransforms(std::uint32_t begin, std::uint32_t end) const {
    for (std::uint32_t id = begin; id < end; ++id)
        if (movedAt[id] != NONE)
            TouchLine(&crowdOwners[id].object->GetTransform());
}

void Simulation::WriteBackCrowd() {
    // The crowd's arrays are in grid order, which is no order on the heap: what the step moved is
    // noted by id first, and the transforms are written in id order, which is about the order their
    // copies were made in, each run of them loaded first in a tight loop.
    movedAt.assign(crowdOwners.size(), NONE);
    for (std::size_t i = 0; i < crowd.Size(); ++i)
        if (crowd.LiveAt(i) && crowd.Moved(i))
            movedAt[crowd.IdAt(i)] = static_cast<std::uint32_t>(i);
    const auto count = static_cast<std::uint32_t>(movedAt.size());
    for (std::uint32_t id = 0; id < count; ++id) {
        if (id % TOUCH_RUN == 0)
            TouchMovedTransforms(id, std::min(id + TOUCH_RUN, count));
        const std::uint32_t i = movedAt[id];
        if (i == NONE || crowd.IsKinematic(id))
            continue;
        Transform& transform = crowdOwners[id].object->GetTransform();
        // What the step moved is no move by code; a dynamic body does not hear its turns.
        transform.SetPositionUntold(OnPlane(crowd.Position(id), crowd.Height(id)));
        if (const float turn = crowd.Turn(i); turn != 0.0f)
            transform.SetRotation(glm::angleAxis(turn, math::UP) * transform.Rotation());
    }
}

} // namespace wb::physics
