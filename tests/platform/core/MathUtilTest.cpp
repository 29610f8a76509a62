/*
 * Checks turning a vector toward a target direction by a limited angle. Each table row gives the
 * inputs and the expected vector, and one parameterised test compares the components and the
 * length.
 */
#include "platform/core/MathUtil.h"

#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

namespace {

struct TurnCase {
    const char* name;
    glm::vec3 current;
    glm::vec3 target;
    float maxRadians;
    glm::vec3 expected;
};

class RotateTowardsDirection : public ::testing::TestWithParam<TurnCase> {};

TEST_P(RotateTowardsDirection, TurnsByAtMostTheAngleAndKeepsTheLength) {
    const TurnCase& c = GetParam();
    const glm::vec3 turned = wb::math::RotateTowards(c.current, c.target, c.maxRadians);
    EXPECT_NEAR(turned.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(turned.y, c.expected.y, 1e-5f);
    EXPECT_NEAR(turned.z, c.expected.z, 1e-5f);
    // The length must stay that of current, whatever the length of target.
    EXPECT_NEAR(glm::length(turned), glm::length(c.current), 1e-5f);
}

const float QUARTER = glm::half_pi<float>();

// In the first case 2 radians is more than the quarter turn needed (about 1.57), so the result
// takes the target's direction at length 2. Opposite vectors define no single plane to turn in, so
// those rows also fix which way the turn goes.
INSTANTIATE_TEST_SUITE_P(
    Cases, RotateTowardsDirection,
    ::testing::Values(TurnCase{"ReachesATargetWithinTheAngle", {0, 2, 0}, {1, 0, 0}, 2.0f, {2, 0, 0}},
                      TurnCase{
                          "StopsPartWay", {0, 1, 0}, {1, 0, 0}, QUARTER / 2, {0.70710678f, 0.70710678f, 0}},
                      // Straight up turned toward straight down: the turn still goes at the given rate, about
                      // a horizontal axis.
                      TurnCase{"OppositeVertical", {0, 1, 0}, {0, -1, 0}, QUARTER, {0, 0, 1}},
                      TurnCase{"OppositeOnTheGround", {1, 0, 0}, {-3, 0, 0}, QUARTER, {0, 1, 0}},
                      TurnCase{"NoTargetKeepsTheDirection", {0, 1, 0}, {0, 0, 0}, 1.0f, {0, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
