#include "fx/ExpGemLook.h"

#include <gtest/gtest.h>

namespace {

struct LeanCase {
    float heroDistance;
    float expectedGap; ///< between the hero and the gem's look, on the ground
    float expectedLift;
};

TEST(ExpGemLook, TheGemLeansTowardsANearHeroMoreTheCloserHeComesAndMeetsHimAtHisReach) {
    ExpGemLook gem; // pull from 3 units, taken at 1
    const LeanCase cases[] = {
        {5.0f, 5.0f, 0.0f},      // far: at rest
        {3.0f, 3.0f, 0.0f},      // the edge of the pull
        {2.0f, 1.5625f, 0.125f}, // half way in: a quarter of the lean
        {1.0f, 0.25f, 0.5f},     // at reach: up against him
    };
    for (const LeanCase& c : cases) {
        const glm::vec3 hero{0.6f * c.heroDistance, 2.0f, 0.8f * c.heroDistance};
        const glm::vec3 at = gem.Lean(hero);
        const glm::vec3 apart{hero.x - at.x, 0.0f, hero.z - at.z};
        EXPECT_NEAR(glm::length(apart), c.expectedGap, 1e-4f) << "hero at " << c.heroDistance;
        EXPECT_NEAR(at.y, c.expectedLift, 1e-4f) << "hero at " << c.heroDistance;
        EXPECT_NEAR(apart.x * hero.z - apart.z * hero.x, 0.0f, 1e-4f) << "straight at him";
    }
}

} // namespace
