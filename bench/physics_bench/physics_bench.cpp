// A crowd of capsule bodies, each pushed toward the origin at every step as zombies chase the hero,
// packed there. BM_PhysicsCrowd runs it through the physics layer (an engine frame holding one fixed
// step), with Box2D bodies (crowd:0) or crowd bodies (crowd:1); BM_Box2DCrowd gives bare Box2D the
// same bodies and forces, and BM_CrowdStep the bare crowd solver, so the layer's overhead shows as
// the ratio of each pair. Argument: the number of bodies. Items processed = bodies × steps.
// The layer drives Box2D with the same calls as the bare run, so those two crowds pass through the
// same states: the counter "spread" (mean distance from the origin at the end, m) is equal when they
// did. "overlap" is the deepest overlap of two bodies at the end (m), "touching" the mean number of
// bodies each one touches.
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/Crowd.h"
#include "platform/scene/Engine.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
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

/// Sets "spread", "overlap" and "touching" from the bodies' final places.
void Packing(benchmark::State& state, std::vector<glm::vec2> places) {
    double spread = 0.0;
    for (const glm::vec2& p : places)
        spread += glm::length(p);
    // A sweep along x finds the pairs within a diameter.
    std::sort(places.begin(), places.end(), [](const glm::vec2& a, const glm::vec2& b) { return a.x < b.x; });
    float deepest = 0.0f;
    long touching = 0;
    for (std::size_t i = 0; i < places.size(); ++i)
        for (std::size_t j = i + 1; j < places.size() && places[j].x - places[i].x < 2.0f * RADIUS; ++j) {
            const float gap = glm::distance(places[i], places[j]) - 2.0f * RADIUS;
            deepest = std::max(deepest, -gap);
            touching += gap < 0.01f ? 2 : 0;
        }
    const auto count = static_cast<double>(places.size());
    state.counters["spread"] = spread / count;
    state.counters["overlap"] = deepest;
    state.counters["touching"] = static_cast<double>(touching) / count;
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
        rb.SetCrowd(state.range(1) != 0);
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
    std::vector<glm::vec2> places;
    for (const Rigidbody* rb : crowd.bodies)
        places.emplace_back(rb->GetTransform().Position().x, rb->GetTransform().Position().z);
    Packing(state, std::move(places));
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
    std::vector<glm::vec2> places;
    for (const b2Body* body : bodies)
        places.emplace_back(body->GetPosition().x, body->GetPosition().y);
    Packing(state, std::move(places));
    state.counters["contacts"] = static_cast<double>(world.GetContactCount());
}

void BM_CrowdStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    physics::Crowd crowd;
    const physics::CrowdBodyTuning tuning{1.0f, DRAG, 0.05f, 0.0f, false, true};
    const physics::CrowdShape shape{physics::CrowdShape::Kind::Solid, RADIUS, 0.0f, HEIGHT};
    std::vector<physics::Crowd::Id> bodies;
    for (const glm::vec2& place : Layout(count))
        bodies.push_back(crowd.Add({place}, tuning, shape));
    auto step = [&] {
        for (physics::Crowd::Id id : bodies) {
            const glm::vec2 p = crowd.Position(id);
            const float distance = glm::length(p);
            if (distance > 1e-4f)
                crowd.AddForce(id, glm::vec3(-p.x, 0.0f, -p.y) * (PUSH / distance));
        }
        crowd.Step(GameClock::FIXED_STEP, {});
    };
    for (int i = 0; i < WARM_UP_STEPS; ++i)
        step();

    for (auto _ : state)
        step();
    state.SetItemsProcessed(state.iterations() * count);
    std::vector<glm::vec2> places;
    for (physics::Crowd::Id id : bodies)
        places.push_back(crowd.Position(id));
    Packing(state, std::move(places));
    state.counters["contacts"] = static_cast<double>(crowd.PairCount());
}

BENCHMARK(BM_PhysicsCrowd)
    ->ArgsProduct({{100, 1000, 2000, 5000, 10000}, {0, 1}})
    ->ArgNames({"", "crowd"})
    ->Iterations(TIMED_STEPS)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2DCrowd)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(5000)
    ->Arg(10000)
    ->Iterations(TIMED_STEPS)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrowdStep)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(5000)
    ->Arg(10000)
    ->Iterations(TIMED_STEPS)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
