// A deep horde round a hero, straight on the crowd solver: the jam rule must keep it a horde.
#include "platform/physics/detail/Crowd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace wb::test {
namespace {

using physics::Crowd;
using physics::Obstacle;

constexpr float DT = 0.02f;
constexpr float HERO_RADIUS = 0.35f;
constexpr float ARRIVAL_RADIUS = 16.0f;
constexpr int ARRIVALS_PER_STEP = 50;
constexpr int SETTLE_STEPS = 300;

/// The zombie kinds' sizes, masses and chase forces (N), drag 8 as theirs.
struct Kind {
    float radius, mass, force;
};
constexpr Kind KINDS[] = {{0.4f, 1.0f, 24.0f}, {0.35f, 0.6f, 48.0f}, {0.7f, 3.0f, 14.0f},
                          {0.4f, 1.0f, 16.0f}, {0.45f, 1.0f, 12.0f}, {0.4f, 0.5f, 36.0f}};

struct JamCase {
    const char* name;
    int count;
    float strikeRange; ///< within it a zombie stands and strikes instead of chasing
};

class HordeOnTheCrowdSolver : public ::testing::TestWithParam<JamCase> {
protected:
    Crowd crowd;
    std::vector<Crowd::Id> bodies;
    std::vector<const Kind*> kinds;
    Obstacle hero;

    void SetUp() override {
        hero.kind = Obstacle::Kind::Circle;
        hero.radius = HERO_RADIUS;
        hero.top = 1.8f;
        hero.inverseMass = 1.0f;
    }
    /// The hero stands; the horde arrives on a ring well inside where it ends up, so the newcomers
    /// land in the crowd and it has to make room, and chases the hero.
    void Play() {
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> bearing(0.0f, 6.2831853f);
        const int count = GetParam().count;
        while (static_cast<int>(bodies.size()) < count) {
            for (int k = 0; k < ARRIVALS_PER_STEP && static_cast<int>(bodies.size()) < count; ++k) {
                const Kind& kind = KINDS[bodies.size() % std::size(KINDS)];
                const float a = bearing(rng);
                const glm::vec2 at = hero.center + ARRIVAL_RADIUS * glm::vec2(std::cos(a), std::sin(a));
                bodies.push_back(crowd.Add({at}, {kind.mass, 8.0f, 0.05f, 0.0f, false, true},
                                           {physics::CrowdShape::Kind::Solid, kind.radius, 0.0f, 1.8f}));
                kinds.push_back(&kind);
            }
            Step();
        }
        for (int i = 0; i < SETTLE_STEPS; ++i)
            Step();
    }
    void Step() {
        for (std::size_t k = 0; k < bodies.size(); ++k) {
            const glm::vec2 d = hero.center - crowd.Position(bodies[k]);
            const float distance = glm::length(d);
            if (distance > GetParam().strikeRange)
                crowd.AddForce(bodies[k], glm::vec3(d.x, 0.0f, d.y) * (kinds[k]->force / distance));
        }
        crowd.Step(DT, {&hero, 1});
    }
    /// Deepest overlap of two zombies (m).
    [[nodiscard]] float Deepest() const {
        std::vector<std::size_t> byX(bodies.size());
        for (std::size_t k = 0; k < byX.size(); ++k)
            byX[k] = k;
        auto x = [&](std::size_t k) { return crowd.Position(bodies[k]).x; };
        std::sort(byX.begin(), byX.end(), [&](std::size_t a, std::size_t b) { return x(a) < x(b); });
        float deepest = 0.0f;
        for (std::size_t a = 0; a < byX.size(); ++a)
            for (std::size_t b = a + 1; b < byX.size() && x(byX[b]) - x(byX[a]) < 1.6f; ++b) {
                const float gap =
                    glm::distance(crowd.Position(bodies[byX[a]]), crowd.Position(bodies[byX[b]])) -
                    kinds[byX[a]]->radius - kinds[byX[b]]->radius;
                deepest = std::max(deepest, -gap);
            }
        return deepest;
    }
    [[nodiscard]] int Within(float distance) const {
        int near = 0;
        for (std::size_t k = 0; k < bodies.size(); ++k)
            near +=
                glm::distance(crowd.Position(bodies[k]), hero.center) <= distance + kinds[k]->radius ? 1 : 0;
        return near;
    }
};

TEST_P(HordeOnTheCrowdSolver, StaysAHordeWithoutCrushOrShovingTheHero) {
    Play();
    // Without the rule the crowd packs ever tighter: 2.3–2.5 pairs a zombie and overlaps of 0.8 m
    // at 3,000, and the hero is shoved metres away.
    const float pairs = static_cast<float>(crowd.PairCount()) / static_cast<float>(bodies.size());
    EXPECT_LT(pairs, 2.0f);
    EXPECT_LT(Deepest(), 0.1f);
    EXPECT_LT(glm::length(hero.center), 0.5f) << "the horde does not shove the hero about";
    if (GetParam().strikeRange > 0.0f)
        EXPECT_GE(Within(GetParam().strikeRange), 20) << "zombies still come within reach to strike";
    else
        EXPECT_GE(Within(HERO_RADIUS + 0.01f), 4) << "the front ones still reach the hero";
}

INSTANTIATE_TEST_SUITE_P(Physics, HordeOnTheCrowdSolver,
                         ::testing::Values(JamCase{"StandingToStrike", 3000, 3.0f},
                                           JamCase{"PressingOnTheHero", 3000, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace wb::test
