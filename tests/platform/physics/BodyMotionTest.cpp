/*
 * Checks how rigid bodies move, by stepping small scenes and comparing velocities and transforms
 * with results worked out by hand. Forces and set velocities take effect at the next physics step,
 * which writes the new pose to the transform; a transform changed by code in turn moves its body
 * at the next step. Further tests hide a body, put two on one object, and run the same seeded
 * crowd twice to compare the poses exactly.
 */
#include "PhysicsFixture.h"

#include "platform/core/MathUtil.h"
#include "support/LogRecorder.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace wb::test {
namespace {

// The expected values work out with a step of 0.02 s, so 50 steps make one second.
constexpr float DT = GameClock::FIXED_STEP;

struct ForceCase {
    const char* name;
    ForceMode mode;
    float drag;
    glm::vec3 velocity; // after one step of the force (10, 4, -6) on 2 kg
};

class ForceModes : public PhysicsFixture, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, ChangeTheVelocityByTheirArithmeticOverOneStep) {
    const ForceCase& c = GetParam();
    GameObject& go = Object("body", {0.0f, 10.0f, 0.0f}); // well above the ground
    Rigidbody& rb = Body(go);
    rb.SetMass(2.0f);
    rb.SetDrag(c.drag);
    Sphere(go, 0.5f);

    // A force gives F / m × DT: 10 / 2 × 0.02 = 0.1 along x. An impulse leaves out the time: 10 /
    // 2 = 5. Drag then divides the result by 1 + drag × DT, so with drag 5 the 0.1 becomes 0.1 /
    // 1.1 = 0.0909.
    rb.AddForce({10.0f, 4.0f, -6.0f}, c.mode);
    Steps(1);
    const glm::vec3 v = rb.Velocity();
    EXPECT_NEAR(v.x, c.velocity.x, 1e-5f);
    EXPECT_NEAR(v.y, c.velocity.y, 1e-5f) << "the y part drives the vertical channel";
    EXPECT_NEAR(v.z, c.velocity.z, 1e-5f);
    const glm::vec3 p = go.GetTransform().Position();
    EXPECT_NEAR(p.x, c.velocity.x * DT, 1e-6f) << "the pose moved by the new velocity over the step";
    EXPECT_NEAR(p.y, 10.0f + c.velocity.y * DT, 1e-5f);
    EXPECT_NEAR(p.z, c.velocity.z * DT, 1e-6f);

    Steps(1);
    EXPECT_NEAR(rb.Velocity().x, c.velocity.x / (1.0f + c.drag * DT), 1e-5f)
        << "a force lasts one step; only drag changes the velocity afterwards";
}

INSTANTIATE_TEST_SUITE_P(Physics, ForceModes,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 0.0f, {0.1f, 0.04f, -0.06f}},
                                           ForceCase{
                                               "Impulse", ForceMode::Impulse, 0.0f, {5.0f, 2.0f, -3.0f}},
                                           ForceCase{"ForceWithDrag", ForceMode::Force, 5.0f,
                                                     glm::vec3(0.1f, 0.04f, -0.06f) / (1.0f + 5.0f * DT)}),
                         [](const auto& info) { return std::string(info.param.name); });

using BodyMotion = PhysicsFixture;

TEST_F(BodyMotion, AThrownBodyArcsLandsAndStaysOnTheGround) {
    GameObject& pellet = Object("pellet", {0.0f, 0.0f, 0.0f});
    Rigidbody& rb = Body(pellet, true);
    Sphere(pellet, 0.1f);
    rb.AddForce({150.0f, 250.0f, 0.0f}); // over one step on 1 kg: (3, 5, 0) m/s less a step of gravity

    const float vy = (250.0f - PhysicsWorld::GRAVITY) * DT;
    float peak = 0.0f;
    int landed = -1;
    for (int step = 1; step <= 150; ++step) {
        Steps(1);
        const float y = pellet.GetTransform().Position().y;
        peak = std::max(peak, y);
        // Landing has to put the body at exactly 0 for this to match. The first step has already
        // lifted it, so its start on the ground does not count as a landing.
        if (landed < 0 && y == 0.0f)
            landed = step;
        if (landed > 0) {
            ASSERT_EQ(y, 0.0f) << "it stays on the ground, step " << step;
            ASSERT_EQ(rb.Velocity().y, 0.0f);
        }
    }
    // Ideal flight peaks at v² / 2g and lasts 2v / g seconds, which DT turns into steps; the
    // tolerances take up the error of moving in whole steps.
    EXPECT_NEAR(peak, vy * vy / (2.0f * PhysicsWorld::GRAVITY), 0.05f);
    EXPECT_NEAR(landed, 2.0f * vy / PhysicsWorld::GRAVITY / DT, 2.0f);
    EXPECT_NEAR(pellet.GetTransform().Position().x, 3.0f * 150 * DT, 1e-3f)
        << "the plane motion is untouched";
}

TEST_F(BodyMotion, AKinematicBodyMovedByItsTransformPushesADynamicOne) {
    GameObject& pusher = Object("pusher", {-2.0f, 0.0f, 0.0f});
    Rigidbody& kinematic = Body(pusher);
    kinematic.SetKinematic(true);
    Box(pusher, {1.0f, 1.0f, 1.0f});
    GameObject& ball = Object("ball", {0.0f, 0.0f, 0.0f});
    Body(ball);
    Sphere(ball, 0.5f);

    for (int step = 1; step <= 100; ++step) {
        // 0.05 m a step is 0.05 / 0.02 = 2.5 m/s, and 100 steps take the box from -2 to 3.
        pusher.GetTransform().SetPosition({-2.0f + 0.05f * static_cast<float>(step), 0.0f, 0.0f});
        kinematic.AddForce({0.0f, 0.0f, 1000.0f}); // forces do not move a kinematic body
        Steps(1);
    }
    EXPECT_NEAR(pusher.GetTransform().Position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(pusher.GetTransform().Position().z, 0.0f, 1e-6f);
    EXPECT_NEAR(kinematic.Velocity().x, 2.5f, 1e-3f) << "it reports how fast its transform moved it";
    // Half the box, 0.5, plus the ball's radius, 0.5, keeps the centres 1 m apart on contact; 0.05
    // is allowed for overlap.
    EXPECT_GT(ball.GetTransform().Position().x, 3.0f + 1.0f - 0.05f)
        << "the ball was pushed ahead of the box";

    Steps(2);
    EXPECT_NEAR(kinematic.Velocity().x, 0.0f, 1e-6f) << "a transform that stands still stops the body";
}

TEST_F(BodyMotion, ATransformMovedByCodeMovesItsBody) {
    GameObject& hero = Object("hero", {0.0f, 0.0f, 0.0f});
    Rigidbody& rb = Body(hero);
    Capsule(hero, 0.5f, 2.0f);
    rb.SetVelocity({1.0f, 0.0f, 0.0f});
    Steps(1);
    EXPECT_NEAR(hero.GetTransform().Position().x, DT, 1e-6f);

    hero.GetTransform().SetPosition({10.0f, 0.0f, 5.0f}); // a teleport keeps the velocity
    Steps(1);
    EXPECT_NEAR(hero.GetTransform().Position().x, 10.0f + DT, 1e-5f);
    EXPECT_NEAR(hero.GetTransform().Position().z, 5.0f, 1e-6f);

    // A static collider follows when its parent moves.
    GameObject& root = Object("root", {0.0f, 0.0f, 0.0f});
    GameObject& crate = Object("crate", {0.0f, 0.0f, 20.0f}, &root.GetTransform());
    Box(crate, {1.0f, 1.0f, 1.0f});
    // Steps once at the old place, so that the move below is a change the collider has to follow.
    Steps(1);
    root.GetTransform().SetPosition({30.0f, 0.0f, 0.0f});
    Steps(1);
    // The crate is now at (30, 0, 20), so the ray from z = 10 meets its near face at 20 - 0.5 =
    // 19.5.
    const auto hit = Physics().Raycast({30.0f, 0.5f, 10.0f}, {0.0f, 0.0f, 1.0f}, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Owner().Name(), "crate");
    EXPECT_NEAR(hit->point.z, 19.5f, 1e-4f);
}

TEST_F(BodyMotion, SpinTurnsTheTransformAboutTheVerticalAxisAndFreezingStopsIt) {
    GameObject& top = Object("top", {0.0f, 0.0f, 0.0f});
    Rigidbody& rb = Body(top);
    rb.SetAngularDrag(0.0f);
    Box(top, {1.0f, 1.0f, 2.0f});
    rb.SetAngularVelocity({0.0f, glm::half_pi<float>(), 0.0f}); // a quarter turn per second
    // One second at a quarter turn per second. Angular drag was set to 0, since any drag would
    // leave the turn short of 90 degrees.
    Steps(50);
    EXPECT_NEAR(rb.AngularVelocity().y, glm::half_pi<float>(), 1e-4f);
    const glm::vec3 forward = top.GetTransform().Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-3f) << "a right-handed turn about +y takes +z to +x";
    EXPECT_NEAR(forward.z, 0.0f, 1e-3f);

    rb.SetFreezeRotation(true);
    top.GetTransform().SetRotation(math::Euler(0.0f, 30.0f, 0.0f));
    // The 10 steps last 0.2 s, in which the earlier spin would have turned the body by 18 degrees.
    Steps(10);
    EXPECT_NEAR(math::Angle(top.GetTransform().Rotation(), math::Euler(0.0f, 30.0f, 0.0f)), 0.0f, 1e-2f)
        << "a frozen body keeps the rotation code gave it";
}

TEST_F(BodyMotion, AHiddenBodyKeepsItsVelocityAndRejoinsWhereItsTransformIs) {
    GameObject& shell = Object("shell", {0.0f, 0.0f, 0.0f});
    Rigidbody& rb = Body(shell);
    Sphere(shell, 0.2f);
    rb.SetVelocity({2.0f, 0.0f, 0.0f});
    Steps(1);
    shell.SetActive(false); // back in a pool
    // Hiding takes the body out of the world at once, without waiting for a step.
    EXPECT_EQ(Physics().BodyCount(), 0);
    shell.GetTransform().SetPosition({0.0f, 0.0f, 7.0f});
    Steps(5);
    EXPECT_NEAR(rb.Velocity().x, 2.0f, 1e-6f);
    shell.SetActive(true);
    Steps(1);
    // One step at 2 m/s gives 0.04 m. Had the five hidden steps moved the body too, it would be at
    // 0.24.
    EXPECT_NEAR(shell.GetTransform().Position().x, 2.0f * DT, 1e-5f);
    EXPECT_NEAR(shell.GetTransform().Position().z, 7.0f, 1e-6f);
}

TEST_F(BodyMotion, ASecondRigidBodyOnAnObjectIsReportedAndIgnored) {
    LogRecorder log;
    GameObject& go = Object("twice", {0.0f, 0.0f, 0.0f});
    Rigidbody& first = Body(go);
    Rigidbody& second = Body(go);
    first.SetVelocity({1.0f, 0.0f, 0.0f});
    // On 1 kg this would give 500 × 0.02 = 10 m/s and show as 0.2 m along z after the step.
    second.AddForce({0.0f, 0.0f, 500.0f});
    Steps(1);
    EXPECT_EQ(log.Count(log::Level::Warning,
                        "Physics: object twice has a rigid body already; the second one is ignored"),
              1);
    EXPECT_NEAR(go.GetTransform().Position().x, DT, 1e-6f);
    EXPECT_EQ(go.GetTransform().Position().z, 0.0f);
    engine.Destroy(second);
    Steps(1);
    EXPECT_NEAR(go.GetTransform().Position().x, 2.0f * DT, 1e-6f)
        << "removing the ignored one leaves the first";
}

/// Pushes every body toward the origin at each fixed step, as chasing zombies do.
class Herd : public Component {
public:
    std::vector<Rigidbody*> bodies;

protected:
    void FixedUpdate() override {
        for (Rigidbody* rb : bodies) {
            const glm::vec3 p = rb->GetTransform().Position();
            rb->AddForce(-glm::normalize(glm::vec3(p.x, 0.0f, p.z)) * 20.0f);
        }
    }
};

// Builds its own engine, so two runs share no bodies or random state, and returns 40 × 120 = 4800
// positions in step order: entry i belongs to step i / 40 and body i % 40.
std::vector<glm::vec3> RunHerd(std::uint64_t seed) {
    Engine engine(seed);
    auto& herd = engine.CreateObject("herd").AddComponent<Herd>();
    for (int i = 0; i < 40; ++i) {
        GameObject& go = engine.CreateObject("zombie");
        // The draws in a braced list run left to right, so x takes its number before z and a seed
        // gives one fixed layout.
        go.GetTransform().SetPosition(
            {engine.Rng().Range(-8.0f, 8.0f), 0.0f, engine.Rng().Range(-8.0f, 8.0f)});
        auto& rb = go.AddComponent<Rigidbody>();
        rb.SetDrag(2.0f);
        go.AddComponent<CapsuleCollider>().SetRadius(0.4f);
        herd.bodies.push_back(&rb);
    }
    std::vector<glm::vec3> poses;
    for (int step = 0; step < 120; ++step) {
        engine.Frame(GameClock::FIXED_STEP);
        for (Rigidbody* rb : herd.bodies)
            poses.push_back(rb->GetTransform().Position());
    }
    return poses;
}

TEST(PhysicsDeterminism, TheSameSceneAndSeedGiveTheSamePosesStepByStep) {
    const auto first = RunHerd(5);
    const auto second = RunHerd(5);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        ASSERT_EQ(first[i], second[i]) << "pose " << i;
    EXPECT_NE(first, RunHerd(6)) << "the seed does matter";
}

} // namespace
} // namespace wb::test
