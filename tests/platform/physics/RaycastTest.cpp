/*
 * Casts single rays into one fixed scene and checks which collider comes first, where it is struck
 * and which way the surface faces there. Each table row becomes one test: SetUp builds the scene
 * afresh and runs a frame, then the shared body compares the cast with the row. A row without an
 * expected name demands a miss, and its point and normal are not read.
 */
#include "PhysicsFixture.h"

#include "platform/core/MathUtil.h"

#include <optional>

namespace wb::test {
namespace {

struct RayCase {
    const char* name;
    glm::vec3 origin;
    glm::vec3 direction;
    float distance;
    bool hitTriggers;
    const char* hit; // nullptr: a miss
    glm::vec3 point;
    glm::vec3 normal;
};

/// A crate spanning x 4..6, y 0..2, z -1..1; a farther one behind it; a plank 4 long turned a quarter
/// turn so that it lies along x; a trigger ball at z = 5.
class Raycasts : public PhysicsFixture, public ::testing::WithParamInterface<RayCase> {
protected:
    void SetUp() override {
        // Box raises the collider's centre by half its height, so an object at y 0 carries a crate
        // from y 0 to 2.
        Box(Object("crate", {5.0f, 0.0f, 0.0f}), {2.0f, 2.0f, 2.0f});
        Box(Object("far", {9.0f, 0.0f, 0.0f}), {2.0f, 2.0f, 2.0f});
        GameObject& plank = Object("plank", {0.0f, 0.0f, -10.0f});
        plank.GetTransform().SetRotation(math::Euler(0.0f, 90.0f, 0.0f));
        // The long side runs along z before the turn. Afterwards the plank covers x -2..2 and z
        // -10.5..-9.5, so a ray at x -1.8 strikes it and one at x -2.2 passes by.
        Box(plank, {1.0f, 1.0f, 4.0f});
        GameObject& ball = Object("ball", {0.0f, 1.0f, 5.0f});
        Body(ball);
        Sphere(ball, 0.5f, true);
        Steps(1);
    }
};

TEST_P(Raycasts, FindTheFirstColliderOnTheRay) {
    const RayCase& c = GetParam();
    const std::optional<RaycastHit> hit = Physics().Raycast(c.origin, c.direction, c.distance, c.hitTriggers);
    if (!c.hit) {
        // The message is evaluated only when the expectation fails, which is just when hit holds a
        // value to read.
        EXPECT_FALSE(hit) << "hit " << hit->collider->Owner().Name();
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Owner().Name(), c.hit);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(hit->point[i], c.point[i], 1e-4f) << "point " << i;
        EXPECT_NEAR(hit->normal[i], c.normal[i], 1e-4f) << "normal " << i;
    }
    // Distance is in world units, whatever the length of the direction. For {4, -3.5, 0} the hit
    // lies one direction length away, yet about 5.32 is expected, not 1.
    EXPECT_NEAR(hit->distance, glm::distance(c.origin, c.point), 1e-4f);
}

const glm::vec3 X{1.0f, 0.0f, 0.0f};
const glm::vec3 Z{0.0f, 0.0f, 1.0f};
const glm::vec3 DOWN{0.0f, -1.0f, 0.0f};

// The short ray reaches x 3.9 and the near face is at x 4. The ray starting at x 5 is inside the
// crate, which must not be reported, so the face at x 8 is the first hit.
INSTANTIATE_TEST_SUITE_P(
    Physics, Raycasts,
    ::testing::Values(
        RayCase{"SideOfTheNearerCrate", {0, 1, 0}, X, 20, false, "crate", {4, 1, 0}, -X},
        RayCase{"OverTheCrates", {0, 2.5f, 0}, X, 20, false, nullptr, {}, {}},
        RayCase{"ShortOfTheCrate", {0, 1, 0}, X, 3.9f, false, nullptr, {}, {}},
        RayCase{"DownOntoTheTop", {5, 10, 0.5f}, DOWN, 20, false, "crate", {5, 2, 0.5f}, -DOWN},
        RayCase{"SlantingIntoTheSide", {0, 5, 0}, {4, -3.5f, 0}, 20, false, "crate", {4, 1.5f, 0}, -X},
        RayCase{"SlantingOntoTheTop", {0, 5, 0}, {5, -3, 0}, 20, false, "crate", {5, 2, 0}, -DOWN},
        RayCase{
            "TurnedPlankLiesAlongX", {-1.8f, 0.5f, -15}, Z, 20, false, "plank", {-1.8f, 0.5f, -10.5f}, -Z},
        RayCase{"BesideTheTurnedPlank", {-2.2f, 0.5f, -15}, Z, 20, false, nullptr, {}, {}},
        RayCase{"TriggersSkipped", {0, 1, 0}, Z, 20, false, nullptr, {}, {}},
        RayCase{"TriggersHitWhenAsked", {0, 1, 0}, Z, 20, true, "ball", {0, 1, 4.5f}, -Z},
        RayCase{"FromInsideACrateToTheNext", {5, 1, 0}, X, 5, false, "far", {8, 1, 0}, -X}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace wb::test
