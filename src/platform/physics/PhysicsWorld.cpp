/*
 * Ties the physics simulation to the engine's fixed step and passes steps, counts and ray queries
 * on to it.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/detail/Simulation.h"

namespace wb {

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine(engine), simulation(std::make_unique<physics::Simulation>()) {
    // The hook captures `this`, so the destructor has to remove it before the object goes away.
    hookId = engine.AddHook(Phase::FixedStep, HOOK_ORDER, [this] { Step(GameClock::FIXED_STEP); });
}

PhysicsWorld::~PhysicsWorld() {
    engine.RemoveHook(hookId);
}

int PhysicsWorld::BodyCount() const {
    // Crowd bodies are not in the Box2D world, so the two counts add up without overlap.
    return simulation->World().GetBodyCount() + static_cast<int>(simulation->CrowdBodies().Count());
}

std::size_t PhysicsWorld::CrowdPairCount() const {
    return simulation->CrowdBodies().PairCount();
}

void PhysicsWorld::Step(float dt) {
    simulation->Step(dt);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, bool hitTriggers) {
    return simulation->Raycast(origin, direction, maxDistance, hitTriggers);
}

} // namespace wb
