#include "platform/physics/detail/Simulation.h"

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace wb::physics {

namespace {

/// Smallest radius or half extent a shape is given, so that Box2D never sees a degenerate one.
constexpr float MIN_EXTENT = b2_linearSlop;

float Area(const Footprint& f) {
    return f.kind == Footprint::Kind::Circle ? b2_pi * f.radius * f.radius
                                             : 4.0f * f.halfSize.x * f.halfSize.y;
}

Footprint Clamped(Footprint f) {
    f.radius = std::max(f.radius, MIN_EXTENT);
    f.halfSize = glm::max(f.halfSize, glm::vec2(MIN_EXTENT));
    return f;
}

/// Writes `f` into a shape of its kind (a fresh one, or a fixture's own when rebuilt in place).
void Shape(const Footprint& f, b2Shape& shape) {
    if (f.kind == Footprint::Kind::Circle) {
        auto& circle = static_cast<b2CircleShape&>(shape);
        circle.m_radius = f.radius;
        circle.m_p.Set(f.center.x, f.center.y);
    } else {
        static_cast<b2PolygonShape&>(shape).SetAsBox(f.halfSize.x, f.halfSize.y,
                                                     b2Vec2(f.center.x, f.center.y), 0.0f);
    }
}

bool Turns(const Footprint& f) {
    return f.kind == Footprint::Kind::Box || f.center != glm::vec2(0.0f);
}

b2BodyType TypeOf(const Rigidbody* rigidbody) {
    if (!rigidbody)
        return b2_staticBody;
    return rigidbody->IsKinematic() ? b2_kinematicBody : b2_dynamicBody;
}

/// Box2D drops a body's contacts when its type changes and would find them again only at the end of
/// the next step; a transform set makes it look at the start, so touching pairs go on without a gap.
void Retype(b2Body& body, b2BodyType type) {
    if (body.GetType() == type)
        return;
    body.SetType(type);
    body.SetTransform(body.GetPosition(), body.GetAngle());
}

} // namespace

std::uint64_t HierarchyVersion(const Transform& transform) {
    std::uint64_t sum = 0;
    for (const Transform* t = &transform; t; t = t->Parent())
        sum += t->Version();
    return sum;
}

Simulation::Simulation() : world(b2Vec2(0.0f, 0.0f)), contacts(*this) {
    world.SetContactListener(&contacts);
    world.SetContactFilter(&contacts);
    // Nothing that collides here is fast enough to pass through another body in one 0.02 s step
    // (shots are not bodies), so the costly time-of-impact pass is left out.
    world.SetContinuousPhysics(false);
}

Simulation::~Simulation() {
    // A transform that outlives the simulation must not call it.
    for (const CrowdOwner& owner : crowdOwners)
        if (owner.object)
            owner.object->GetTransform().StopListening();
}

// ---- bodies ----

BodySlot& Simulation::NewBody(GameObject& object, b2BodyType type) {
    std::uint32_t index;
    if (freeBodies.empty()) {
        index = static_cast<std::uint32_t>(bodies.size());
        bodies.emplace_back();
    } else {
        index = freeBodies.back();
        freeBodies.pop_back();
    }
    BodySlot& slot = bodies[index];
    slot = BodySlot{};
    slot.object = &object;

    const Transform& transform = object.GetTransform();
    const glm::vec3 position = transform.Position();
    b2BodyDef def;
    def.type = type;
    def.position.Set(position.x, position.z);
    def.angle = -Yaw(transform.Rotation());
    def.userData.pointer = index;
    slot.body = world.CreateBody(&def);
    slot.stepStart = def.position;
    slot.stepStartAngle = def.angle;
    slot.y = position.y;
    slot.syncedVersion = HierarchyVersion(transform);
    slot.syncedScale = transform.LossyScale();
    return slot;
}

void Simulation::FreeBody(BodySlot& slot) {
    world.DestroyBody(slot.body);
    const std::uint32_t index = IndexOf(slot);
    slot = BodySlot{};
    freeBodies.push_back(index);
}

std::uint32_t Simulation::IndexOf(const BodySlot& slot) {
    return static_cast<std::uint32_t>(slot.body->GetUserData().pointer);
}

BodySlot* Simulation::FindBody(GameObject& object) {
    if (auto* rigidbody = object.GetComponent<Rigidbody>(); rigidbody && rigidbody->slot)
        return rigidbody->slot;
    for (Collider* collider : object.GetComponents<Collider>())
        if (collider->simulation == this && collider->slot != NONE && colliders[collider->slot].crowd == NONE)
            return &bodies[colliders[collider->slot].body];
    return nullptr;
}

void Simulation::AddBody(Rigidbody& rigidbody) {
    assert(!rigidbody.slot && rigidbody.crowdBody == NONE && "rigid body added twice");
    if (HasOtherBody(rigidbody)) {
        log::Warning("Physics: object {0} has a rigid body already; the second one is ignored",
                     rigidbody.Owner().Name());
        return;
    }
    if (rigidbody.IsCrowd()) {
        AddCrowdBody(rigidbody);
        return;
    }
    BodySlot* slot = FindBody(rigidbody.Owner());
    if (!slot)
        slot = &NewBody(rigidbody.Owner(), TypeOf(&rigidbody));
    slot->rigidbody = &rigidbody;
    rigidbody.slot = slot;
    rigidbody.simulation = this;
    ApplySettings(rigidbody);
    if (!rigidbody.IsKinematic()) {
        slot->body->SetLinearVelocity(b2Vec2(rigidbody.velocity.x, rigidbody.velocity.z));
        slot->body->SetAngularVelocity(-rigidbody.angularVelocity.y);
        slot->vy = rigidbody.velocity.y;
    }
}

void Simulation::RemoveBody(Rigidbody& rigidbody) {
    if (rigidbody.crowdBody != NONE) {
        RemoveCrowdBody(rigidbody);
        return;
    }
    BodySlot* slot = rigidbody.slot;
    if (!slot)
        return;
    rigidbody.velocity = rigidbody.Velocity();
    rigidbody.angularVelocity = rigidbody.AngularVelocity();
    rigidbody.slot = nullptr;
    rigidbody.simulation = nullptr;
    slot->rigidbody = nullptr;
    slot->dynamic = false;
    if (slot->colliders.empty()) {
        FreeBody(*slot);
        return;
    }
    Retype(*slot->body, b2_staticBody);
    slot->vy = slot->forceY = 0.0f;
    slot->sweeping = false;
}

void Simulation::ApplySettings(Rigidbody& rigidbody) {
    if (rigidbody.crowdBody != NONE) {
        crowd.Tune(rigidbody.crowdBody, TuningOf(rigidbody));
        // A kinematic body drops the forces it was given, as the crowd does.
        if (rigidbody.IsKinematic())
            pushes[rigidbody.crowdBody] = glm::vec3(0.0f);
        ListenToCrowdTransform(rigidbody);
        return;
    }
    BodySlot& slot = *rigidbody.slot;
    b2Body& body = *slot.body;
    Retype(body, TypeOf(&rigidbody));
    // A kinematic body's sweep moved it without a write-back; its pose now is where the next step starts.
    slot.stepStart = body.GetPosition();
    slot.stepStartAngle = body.GetAngle();
    slot.dynamic = !rigidbody.IsKinematic();
    slot.mass = rigidbody.Mass();
    slot.drag = rigidbody.Drag();
    slot.gravity = rigidbody.UseGravity() ? PhysicsWorld::GRAVITY : 0.0f;
    body.SetLinearDamping(rigidbody.Drag());
    body.SetAngularDamping(rigidbody.AngularDrag());
    body.SetFixedRotation(rigidbody.FreezeRotation());
    if (rigidbody.IsKinematic())
        slot.vy = slot.forceY = 0.0f;
    ApplyMass(slot);
}

void Simulation::ApplyMass(BodySlot& slot) {
    if (!slot.rigidbody || slot.body->GetType() != b2_dynamicBody)
        return;
    const float mass = slot.rigidbody->Mass();
    const glm::vec3 scale = slot.syncedScale;
    float area = 0.0f;
    for (std::uint32_t c : slot.colliders)
        if (!colliders[c].component->IsTrigger())
            area += Area(Clamped(colliders[c].component->Shape(scale)));
    if (area <= 0.0f) {
        // Triggers only, or no collider: a point mass that turns only when told to.
        const b2MassData data{mass, b2Vec2(0.0f, 0.0f), 0.0f};
        slot.body->SetMassData(&data);
        return;
    }
    for (std::uint32_t c : slot.colliders)
        colliders[c].fixture->SetDensity(colliders[c].component->IsTrigger() ? 0.0f : mass / area);
    slot.body->ResetMassData();
}

// ---- colliders ----

void Simulation::AddCollider(Collider& collider) {
    assert(collider.slot == NONE && "collider added twice");
    const Rigidbody* crowdBody = CrowdBodyOf(collider.Owner());
    if (crowdBody && crowdOwners[crowdBody->crowdBody].collider != NONE) {
        log::Warning("Physics: crowd body {0} takes one collider; another one is ignored",
                     collider.Owner().Name());
        return;
    }
    std::uint32_t index;
    if (freeColliders.empty()) {
        index = static_cast<std::uint32_t>(colliders.size());
        colliders.emplace_back();
    } else {
        index = freeColliders.back();
        freeColliders.pop_back();
    }
    if (crowdBody) {
        collider.slot = index;
        collider.simulation = this;
        colliders[index].component = &collider;
        colliders[index].crowd = crowdBody->crowdBody;
        crowdOwners[crowdBody->crowdBody].collider = index;
        ReshapeCrowdBody(crowdBody->crowdBody);
        return;
    }
    BodySlot* body = FindBody(collider.Owner());
    if (!body)
        body = &NewBody(collider.Owner(), b2_staticBody);
    ColliderSlot& slot = colliders[index];
    slot.component = &collider;
    slot.body = IndexOf(*body);
    collider.slot = index;
    collider.simulation = this;
    body->colliders.push_back(index);
    CreateFixture(*body, index);
    ApplyMass(*body);
}

void Simulation::CreateFixture(BodySlot& body, std::uint32_t index) {
    ColliderSlot& slot = colliders[index];
    const Footprint f = Clamped(slot.component->Shape(body.syncedScale));
    b2CircleShape circle;
    b2PolygonShape box;
    b2Shape& shape =
        f.kind == Footprint::Kind::Circle ? static_cast<b2Shape&>(circle) : static_cast<b2Shape&>(box);
    Shape(f, shape);
    b2FixtureDef def;
    def.shape = &shape;
    def.friction = FRICTION;
    def.isSensor = slot.component->IsTrigger();
    def.userData.pointer = index;
    slot.fixture = body.body->CreateFixture(&def);
    slot.bottom = f.bottom;
    slot.top = f.top;
    body.angleMatters = body.angleMatters || Turns(f);
}

void Simulation::RemoveCollider(Collider& collider) {
    if (collider.slot == NONE)
        return;
    const std::uint32_t index = collider.slot;
    ColliderSlot& slot = colliders[index];
    if (slot.crowd != NONE) {
        const std::uint32_t crowdBody = slot.crowd;
        slot = ColliderSlot{nullptr, slot.generation + 1};
        freeColliders.push_back(index);
        collider.slot = NONE;
        collider.simulation = nullptr;
        if (crowdOwners[crowdBody].collider == index) {
            crowdOwners[crowdBody].collider = NONE;
            ReshapeCrowdBody(crowdBody);
        }
        return;
    }
    BodySlot& body = bodies[slot.body];
    body.body->DestroyFixture(slot.fixture);
    body.colliders.erase(std::find(body.colliders.begin(), body.colliders.end(), index));
    slot.component = nullptr;
    slot.fixture = nullptr;
    slot.body = NONE;
    ++slot.generation;
    freeColliders.push_back(index);
    collider.slot = NONE;
    collider.simulation = nullptr;
    if (body.colliders.empty() && !body.rigidbody)
        FreeBody(body);
    else
        UpdateShapes(body);
}

void Simulation::RefreshCollider(Collider& collider) {
    if (collider.slot == NONE)
        return;
    ColliderSlot& slot = colliders[collider.slot];
    if (slot.crowd != NONE) {
        ReshapeCrowdBody(slot.crowd);
        return;
    }
    slot.fixture->SetSensor(collider.IsTrigger());
    UpdateShapes(bodies[slot.body]);
}

void Simulation::UpdateShapes(BodySlot& body) {
    Refilter(body);
    body.angleMatters = false;
    for (std::uint32_t c : body.colliders) {
        ColliderSlot& slot = colliders[c];
        const Footprint f = Clamped(slot.component->Shape(body.syncedScale));
        // In place, so that the fixture's contacts (and their begun notices) live on.
        Shape(f, *slot.fixture->GetShape());
        slot.bottom = f.bottom;
        slot.top = f.top;
        body.angleMatters = body.angleMatters || Turns(f);
    }
    ApplyMass(body);
    // Re-fits the broad-phase boxes to the new shapes.
    body.body->SetTransform(body.body->GetPosition(), body.body->GetAngle());
}

void Simulation::Refilter(BodySlot& body) {
    for (std::uint32_t c : body.colliders)
        colliders[c].fixture->Refilter();
    // Refiltering finds new pairs only at the end of the next step; a transform set makes Box2D look
    // at its start, so a pair whose heights just met touches without a step's delay. Box2D sleeps
    // bodies still on the plane, and a sleeping pair is never updated: awake, a falling body lands.
    body.body->SetTransform(body.body->GetPosition(), body.body->GetAngle());
    body.body->SetAwake(true);
}

glm::vec2 Simulation::Heights(std::uint32_t collider) const {
    const ColliderSlot& slot = colliders[collider];
    if (slot.crowd != NONE)
        return crowd.Heights(slot.crowd);
    const float y = bodies[slot.body].y;
    return {y + slot.bottom, y + slot.top};
}

bool Simulation::HeightsOverlap(std::uint32_t a, std::uint32_t b) const {
    const glm::vec2 ha = Heights(a);
    const glm::vec2 hb = Heights(b);
    return ha.x <= hb.y && hb.x <= ha.y;
}

} // namespace wb::physics
