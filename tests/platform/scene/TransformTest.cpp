/*
 * Checks how a Transform turns, moves, scales and changes parent, and which of those changes reach
 * a listener. Each test builds its own Engine and takes transforms from the objects it creates, so
 * no state passes between tests. The pose tests change a transform one way and read it back
 * another, such as setting angles and reading axes, so that a swapped axis or a wrong sign shows.
 * At zero rotation forward is +z and right is +x; the expected values below follow from that.
 */
#include "platform/core/MathUtil.h"
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace wb {
namespace {

// Compares each component on its own with an absolute tolerance. The checks don't stop the test,
// so one failure can show all three differences.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, YawNinetyFacesPlusXAndBearingMatchesYaw) {
    Engine engine{1};
    Transform& t = engine.CreateObject("t").GetTransform();
    t.SetEulerAngles({0, 90, 0});
    // A yaw of 90 turns forward from +z to +x, which carries right from +x to -z.
    ExpectNear(t.Forward(), {1, 0, 0});
    ExpectNear(t.Right(), {0, 0, -1});
    t.SetRotation(math::YawForBearing(90.0f)); // bearing 90 is +z
    ExpectNear(t.Forward(), {0, 0, 1});
    EXPECT_NEAR(math::Bearing({0, 0, 0}, {0, 0, 5}), 90.0f, 1e-4f);
}

TEST(Transform, EulerRoundTrips) {
    for (glm::vec3 e :
         {glm::vec3{10, 20, 30}, glm::vec3{0, 270, 0}, glm::vec3{45, 0, 350}, glm::vec3{80, 190, 5}}) {
        const glm::vec3 back = math::ToEuler(math::Euler(e));
        // Comparing rotations isn't enough, because 270 and -90 degrees turn alike. The component
        // check after it also requires ToEuler to give back 270 or 350 as such, not as a negative
        // angle.
        EXPECT_LT(math::Angle(math::Euler(back), math::Euler(e)), 0.01f) << e.x << "," << e.y << "," << e.z;
        ExpectNear(back, e, 0.01f);
    }
}

TEST(Transform, WorldAndLocalConvertThroughParents) {
    Engine engine{1};
    Transform& parent = engine.CreateObject("p").GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = engine.CreateObject("c", &parent).GetTransform();
    child.SetLocalPosition({0, 0, 1}); // one unit forward of the parent, scaled by 2
    // The offset (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw to (2, 0, 0) and then added
    // to the parent's (10, 0, 0).
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectNear(parent.InverseTransformPoint(child.Position()), {0, 0, 1});
    child.SetPosition({10, 0, 4});
    // The way back: (10, 0, 4) lies 4 along world z from the parent, which is -4 along the
    // parent's right axis, and halved by the scale this is -2.
    ExpectNear(child.LocalPosition(), {-2, 0, 0});

    // Leaving the parent keeps the world pose, so the child's local scale takes over the parent's
    // factor of 2 and the child becomes the second root beside "p".
    child.SetParent(nullptr);
    ExpectNear(child.Position(), {10, 0, 4});
    ExpectNear(child.LocalScale(), {2, 2, 2});
    EXPECT_EQ(engine.Roots().size(), 2u);
}

TEST(Transform, LookAtTranslateAndRotate) {
    Engine engine{1};
    Transform& t = engine.CreateObject("t").GetTransform();
    t.LookAt({-3, 0, 0});
    ExpectNear(t.Forward(), {-1, 0, 0});
    t.Translate({0, 0, 2}); // own space: along forward
    ExpectNear(t.Position(), {-2, 0, 0});
    t.Translate({0, 0, 2}, Space::World);
    ExpectNear(t.Position(), {-2, 0, 2});
    // Facing -x is a yaw of 270, so 90 more comes round to 0, which is +z.
    t.Rotate({0, 90, 0});
    ExpectNear(t.Forward(), {0, 0, 1});
    EXPECT_EQ(t.Find("missing"), nullptr);
}

/// Writes the key of every change it hears.
struct KeyLog : TransformListener {
    std::vector<std::uint32_t> keys;
    void OnTransformChanged(std::uint32_t key) override { keys.push_back(key); }
};

TEST(Transform, AListenerHearsTheKindsOfChangeItAskedForUntilItStops) {
    Engine engine{1};
    Transform& parent = engine.CreateObject("p").GetTransform();
    Transform& t = engine.CreateObject("t").GetTransform();
    KeyLog log;
    // Empties the log before each change and returns a copy of it, so an expectation sees the
    // calls of that one change and none left from earlier.
    const auto heard = [&log](const std::function<void()>& change) {
        log.keys.clear();
        change();
        return log.keys;
    };
    const std::vector<std::uint32_t> none;
    t.Listen(log, 7, Transform::PLACED);
    EXPECT_EQ(heard([&] { t.SetPosition({1, 0, 0}); }), std::vector<std::uint32_t>{7});
    EXPECT_EQ(heard([&] { t.SetLocalScale({2, 2, 2}); }), std::vector<std::uint32_t>{7});
    // Asks for at least one call rather than exactly one, so a re-parenting may report more than a
    // single change.
    EXPECT_NE(heard([&] { t.SetParent(&parent, false); }), none);
    EXPECT_EQ(heard([&] { t.SetRotation(math::Euler(0, 45, 0)); }), none);
    // From here on t is a child of this parent, so its world position moves although its listener
    // hears nothing.
    EXPECT_EQ(heard([&] { parent.SetPosition({0, 0, 3}); }), none) << "a parent's move is its own";
    const std::uint32_t version = t.Version();
    EXPECT_EQ(heard([&] { t.SetPositionUntold({1, 2, 3}); }), none);
    ExpectNear(t.Position(), {1, 2, 3});
    EXPECT_NE(t.Version(), version) << "what sums versions still sees the move";

    t.Listen(log, 9, Transform::PLACED | Transform::TURNED);
    // A rotation went unheard under PLACED alone; with TURNED added it arrives once, under the new
    // key.
    EXPECT_EQ(heard([&] { t.Rotate({0, 10, 0}); }), std::vector<std::uint32_t>{9});
    t.StopListening();
    EXPECT_EQ(heard([&] {
                  t.SetPosition({0, 0, 0});
                  t.SetParent(nullptr);
              }),
              none);
}

} // namespace
} // namespace wb
