// A crowd of capsule bodies, each pushed toward the origin at every step as zombies chase the hero,
// packed there. BM_PhysicsCrowd runs it through the physics layer (an engine frame holding one fixed
// step); BM_Box2DCrowd gives bare Box2D the same bodies and forces, so the layer's overhead shows as
// the ratio of the two. Argument: the number of bodies. Items processed = bodies × steps.
// Both run the same number of steps, and the layer drives Box2D with the same calls, so the two crowds
// pass through the same states: the counter "spread" (mean distance from the origin at the end, m)
// is equal when they did.
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <vector>

namespace {

using namespace wb;

constexpr float RADIUS = 0.4f;
constexpr float HEIGHT = 1.8f;
constexpr float PUSH = 20.0f; // N on 1 kg
constexpr float DRAG = 5.0f;  // with the push: 4 m/s at most
constexpr float SPACING = 1.0f;
/// Steps before timing, so the crowd is packed at the origin.
constexpr int WARM_UP_STEPS = 100;
constexpr int TIMED_STEPS = 200;

/// A square grid around the origin, half a spacing off it so no body starts exactly there.
std::vector<glm::vec2> Layout(int count) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    const float offset = 0.5f * static_cast<float>(side) * SPACING - 0.25f * SPACING;
    std::vector<glm::vec2> places;
    places.reserve(count);
    for (int i = 0; i < count; ++i)
        places.emplace_back(static_cast<float>(i % side) * SPACING - offset,
                            static_cast<float>(i / side) * SPACING - offset);
    return places;
}

/// The push toward the origin, written as a game system writes it: at the fixed step, from the
/// transform's position.
class Crowd : public Component {
public:
    std::vector<Rigidbody*> bodies;

protected:
    void FixedUpdate() override {
        for (Rigidbody* rb : bodies) {
            const glm::vec3 p = rb->GetTransform().Position();
            const float distance = std::sqrt(p.x * p.x + p.z * p.z);
            if (distance > 1e-4f)
                rb->AddForce(glm::vec3(-p.x, 0.0f, -p.z) * (PUSH / distance));
        }
    }
};

void BM_PhysicsCrowd(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine engine(1);
    auto& crowd = engine.CreateObject("crowd").AddComponent<Crowd>();
    for (const glm::vec2& place : Layout(count)) {
        // Built inactive, as templates are, so the bodies enter the simulation with their final shapes.
        GameObject& zombie = engine.CreateObject("zombie", nullptr, false);
        zombie.GetTransform().SetPosition({place.x, 0.0f, place.y});
        auto& rb = zombie.AddComponent<Rigidbody>();
        rb.SetDrag(DRAG);
        rb.SetFreezeRotation(true);
        auto& capsule = zombie.AddComponent<CapsuleCollider>();
        capsule.SetRadius(RADIUS);
        capsule.SetHeight(HEIGHT);
        capsule.SetCenter({0.0f, HEIGHT / 2.0f, 0.0f});
        zombie.SetActive(true);
        crowd.bodies.push_back(&rb);
    }
    for (int i = 0; i < WARM_UP_STEPS; ++i)
        engine.Frame(GameClock::FIXED_STEP);

    for (auto _ : state)
        engine.Frame(GameClock::FIXED_STEP);
    state.SetItemsProcessed(state.iterations() * count);
    double spread = 0.0;
    for (const Rigidbody* rb : crowd.bodies)
        spread += glm::length(rb->GetTransform().Position());
    state.counters["spread"] = spread / count;
}

void BM_Box2DCrowd(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    b2World world(b2Vec2(0.0f, 0.0f));
    world.SetContinuousPhysics(false); // as the layer runs it
    std::vector<b2Body*> bodies;
    for (const glm::vec2& place : Layout(count)) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(place.x, place.y);
        def.linearDamping = DRAG;
        def.angularDamping = 0.05f;
        def.fixedRotation = true;
        b2Body* body = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = RADIUS;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.density = 1.0f / (b2_pi * RADIUS * RADIUS); // 1 kg
        fixture.friction = 0.2f;
        body->CreateFixture(&fixture);
        bodies.push_back(body);
    }
    auto step = [&] {
        for (b2Body* body : bodies) {
            const b2Vec2 p = body->GetPosition();
            const float distance = p.Length();
            if (distance > 1e-4f)
                body->ApplyForceToCenter(-(PUSH / distance) * p, true);
        }
        world.Step(GameClock::FIXED_STEP, 4, 2); // the layer's iterations
    };
    for (int i = 0; i < WARM_UP_STEPS; ++i)
        step();

    for (auto _ : state)
        step();
    state.SetItemsProcessed(state.iterations() * count);
    double spread = 0.0;
    for (const b2Body* body : bodies)
        spread += body->GetPosition().Length();
    state.counters["spread"] = spread / count;
    state.counters["contacts"] = static_cast<double>(world.GetContactCount());
}

BENCHMARK(BM_PhysicsCrowd)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(5000)
    ->Iterations(TIMED_STEPS)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2DCrowd)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(5000)
    ->Iterations(TIMED_STEPS)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
