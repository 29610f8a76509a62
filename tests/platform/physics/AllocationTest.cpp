// Checks that the physics step allocates nothing once warm.
#include "PhysicsFixture.h"
#include "support/AllocationCounter.h"

namespace wb::test {
namespace {

/// Counts notices without building strings, and pushes its body toward the origin each step.
class Jostler : public Component, public IContactListener {
public:
    Rigidbody* body = nullptr;
    int heard = 0;
    void OnTriggerEnter(Collider&) override { ++heard; }
    void OnTriggerExit(Collider&) override { ++heard; }
    void OnCollisionEnter(const Collision&) override { ++heard; }

protected:
    void FixedUpdate() override {
        const glm::vec3 p = GetTransform().Position();
        body->AddForce(glm::vec3(-p.x, 0.0f, -p.z) * 10.0f);
    }
};

/// Moves its kinematic body round a circle by its transform, through the crowd and the bonuses.
class Sweeper : public Component {
protected:
    void FixedUpdate() override {
        angle += 0.05f;
        GetTransform().SetPosition({4.0f * std::cos(angle), 0.0f, 4.0f * std::sin(angle)});
    }

private:
    float angle = 0.0f;
};

/// Box2D bodies or crowd bodies, by the parameter.
class PhysicsHotPath : public PhysicsFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(PhysicsHotPath, SteppingACrowdWithContactNoticesDoesNotAllocate) {
    std::vector<Jostler*> crowd;
    for (int i = 0; i < 60; ++i) {
        const float angle = 0.37f * static_cast<float>(i);
        GameObject& go =
            Object("zombie", glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * (2.0f + 0.1f * i));
        auto& jostler = go.AddComponent<Jostler>();
        jostler.body = &Body(go);
        jostler.body->SetDrag(3.0f);
        jostler.body->SetCrowd(GetParam());
        Capsule(go, 0.4f, 1.8f);
        crowd.push_back(&jostler);
    }
    for (int i = 0; i < 10; ++i) {
        const float angle = 0.628f * static_cast<float>(i);
        Sphere(Object("bonus", {4.0f * std::cos(angle), 0.0f, 4.0f * std::sin(angle)}), 0.5f, true);
    }
    GameObject& sweeper = Object("sweeper", {4.0f, 0.0f, 0.0f});
    Body(sweeper).SetKinematic(true);
    Box(sweeper, {1.0f, 1.0f, 1.0f});
    sweeper.AddComponent<Sweeper>();
    Steps(400); // warm up: buffers reach their size

    for (Jostler* j : crowd)
        j->heard = 0;
    long allocated = 0;
    {
        AllocationCounter counter;
        Steps(400);
        allocated = counter.Count();
    }
    EXPECT_EQ(allocated, 0);
    int heard = 0;
    for (const Jostler* j : crowd)
        heard += j->heard;
    EXPECT_GT(heard, 50) << "notices did flow";
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsHotPath, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "CrowdBodies" : "Box2DBodies"; });

} // namespace
} // namespace wb::test
