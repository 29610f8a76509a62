/*
 * Holds crowd bodies to the motion of Box2D bodies, then checks how they keep apart, pack round a
 * hero and meet walls, triggers and rays. The first part plays one script on a body of each sort
 * and compares the recorded traces. The middle part builds scenes with the Crowds fixture, whose
 * helpers place zombies, a Box2D hero and a Herd that pushes its bodies toward a goal at each
 * fixed step; the tests advance the engine, then read transforms, contact logs or ray hits. The
 * last part runs a seeded horde twice and wants equal poses.
 */
#include "PhysicsFixture.h"

#include "platform/core/MathUtil.h"
#include "support/LogRecorder.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <functional>

namespace wb::test {
namespace {

constexpr float DT = GameClock::FIXED_STEP;
using Lines = std::vector<std::string>;

// ---- one body alone moves as a Box2D body does ----

/// What a script does to its body before the given step.
using Script = std::function<void(int step, GameObject&, Rigidbody&)>;

// The script is played twice, once for each sort of body, so it must depend only on the step
// number and the objects it is handed; state kept between calls would leak from the first run into
// the second.
struct AloneCase {
    const char* name;
    bool gravity;
    Script script;
};

// The four lists grow together by one entry a step, so index i in each of them is the state after
// step i.
struct Trace {
    std::vector<glm::vec3> positions, velocities;
    std::vector<glm::vec3> forwards;
    std::vector<float> spins;
};

// Both runs share the seed, start position, mass and script, so a difference in the traces comes
// from the crowd flag or from the order in which collider and body are added.
Trace RunAlone(const AloneCase& c, bool crowd) {
    Engine engine(3);
    GameObject& go = engine.CreateObject("body");
    go.GetTransform().SetPosition({1.0f, 4.0f, -2.0f});
    // The crowd body takes its collider first, so the collider comes over from a static body.
    if (crowd)
        go.AddComponent<SphereCollider>().SetRadius(0.3f);
    auto& rb = go.AddComponent<Rigidbody>();
    rb.SetUseGravity(c.gravity);
    rb.SetMass(2.0f);
    rb.SetCrowd(crowd);
    if (!crowd)
        go.AddComponent<SphereCollider>().SetRadius(0.3f);
    Trace trace;
    // The latest scripted event is at step 100, so 120 steps leave 20 more in which its effect can
    // show.
    for (int step = 0; step < 120; ++step) {
        // The script acts before the frame and the recording comes after it, so entry i already
        // holds what the script did at step i.
        c.script(step, go, rb);
        engine.Frame(DT);
        trace.positions.push_back(go.GetTransform().Position());
        trace.velocities.push_back(rb.Velocity());
        trace.forwards.push_back(go.GetTransform().Forward());
        trace.spins.push_back(rb.AngularVelocity().y);
    }
    return trace;
}

class CrowdBodyAlone : public ::testing::TestWithParam<AloneCase> {};

// ASSERT ends the test at the first step that differs, so the message names where the two motions
// part and not the long tail of errors that follows from it.
TEST_P(CrowdBodyAlone, MovesAsABox2DBodyDoes) {
    const Trace box2d = RunAlone(GetParam(), false);
    const Trace crowd = RunAlone(GetParam(), true);
    for (std::size_t i = 0; i < box2d.positions.size(); ++i) {
        ASSERT_LT(glm::length(crowd.positions[i] - box2d.positions[i]), 1e-3f) << "step " << i;
        ASSERT_LT(glm::length(crowd.velocities[i] - box2d.velocities[i]), 1e-3f) << "step " << i;
        ASSERT_LT(glm::length(crowd.forwards[i] - box2d.forwards[i]), 1e-3f) << "step " << i;
        ASSERT_NEAR(crowd.spins[i], box2d.spins[i], 1e-4f) << "step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Physics, CrowdBodyAlone,
    ::testing::Values(
        AloneCase{"ForcesDragAndImpulses", false,
                  [](int step, GameObject&, Rigidbody& rb) {
                      // Set once, the drag lasts the whole run: the body is pushed for steps 0 to
                      // 39, coasts for 20, takes an impulse at 60 and has its velocity overwritten
                      // at 90.
                      if (step == 0)
                          rb.SetDrag(3.0f);
                      if (step < 40)
                          rb.AddForce({10.0f, 0.0f, -4.0f});
                      if (step == 60)
                          rb.AddForce({0.0f, 0.0f, 6.0f}, ForceMode::Impulse);
                      if (step == 90)
                          rb.SetVelocity({-1.0f, 0.0f, 0.5f});
                  }},
        AloneCase{"PushedThenKinematicForAMomentItLosesThePush", true,
                  [](int step, GameObject&, Rigidbody& rb) {
                      if (step == 10) {
                          // The force is still waiting for the next frame when the body turns
                          // kinematic and back within the same script call, so this covers what
                          // the switch does to a pending push.
                          rb.AddForce({30.0f, 200.0f, 0.0f});
                          rb.SetKinematic(true);
                          rb.SetKinematic(false);
                      }
                  }},
        AloneCase{"ThrownUpItFallsAndRests", true,
                  [](int step, GameObject&, Rigidbody& rb) {
                      // With a mass of 2, one step of 300 N adds 150 * DT of upward speed, from
                      // which gravity takes its share.
                      if (step == 0)
                          rb.AddForce({50.0f, 300.0f, 0.0f});
                  }},
        AloneCase{"TeleportedItKeepsItsVelocity", false,
                  [](int step, GameObject& go, Rigidbody& rb) {
                      if (step == 0)
                          rb.SetVelocity({2.0f, 0.0f, 0.0f});
                      // Only the transform is written here; the body has to take up the new place
                      // while its velocity of 2 along x goes on.
                      if (step == 50)
                          go.GetTransform().SetPosition({-5.0f, 4.0f, 7.0f});
                  }},
        AloneCase{"SpunItTurnsUntilFrozen", false,
                  [](int step, GameObject& go, Rigidbody& rb) {
                      if (step == 0)
                          rb.SetAngularVelocity({0.0f, 2.0f, 0.0f});
                      // The spin is frozen and the rotation set by hand in the same step, so the
                      // traces show both that the turning ends and that a frozen body still takes
                      // a rotation from its transform.
                      if (step == 70) {
                          rb.SetFreezeRotation(true);
                          go.GetTransform().SetRotation(math::Euler(0.0f, 30.0f, 0.0f));
                      }
                  }},
        AloneCase{
            "KinematicItReportsHowItsTransformMovesIt", false,
            [](int step, GameObject& go, Rigidbody& rb) {
                if (step == 0)
                    rb.SetKinematic(true);
                // The transform moves 0.05 a step up to x = 3.95 at step 59 and then stands still,
                // so the compared velocities cover both the moving and the resting stretch.
                if (step < 60)
                    go.GetTransform().SetPosition({1.0f + 0.05f * static_cast<float>(step), 4.0f, -2.0f});
                rb.AddForce({0.0f, 0.0f, 1000.0f}); // forces do not move a kinematic body
            }},
        AloneCase{"HiddenItKeepsItsVelocityAndRejoinsWhereItsTransformIs", false,
                  [](int step, GameObject& go, Rigidbody& rb) {
                      if (step == 0)
                          rb.SetVelocity({2.0f, 0.0f, 1.0f});
                      if (step == 30)
                          go.SetActive(false);
                      // Moved while inactive, between hiding at step 30 and showing at step 50, so
                      // the body must rejoin at this place and not where it was hidden.
                      if (step == 40)
                          go.GetTransform().SetPosition({0.0f, 4.0f, 7.0f});
                      if (step == 50)
                          go.SetActive(true);
                  }},
        AloneCase{"CarriedItFollowsItsParentsMovesTurnsAndScale", false,
                  [](int step, GameObject& go, Rigidbody& rb) {
                      // The carrier is moved, turned and scaled one after the other, 20 steps
                      // apart, so a mismatch at a given step points to the kind of parent change
                      // that caused it.
                      Transform& t = go.GetTransform();
                      if (step == 0)
                          rb.SetVelocity({1.0f, 0.0f, 0.0f});
                      if (step == 20) {
                          GameObject& carrier = go.GetEngine().CreateObject("carrier");
                          carrier.GetTransform().SetPosition({0.0f, 0.0f, 2.0f});
                          // With false the local values are kept, so the old world position
                          // becomes an offset from the carrier: z goes from -2 to 0 in the world
                          // because the carrier stands at z = 2.
                          t.SetParent(&carrier.GetTransform(), false);
                      }
                      if (step == 40)
                          t.Parent()->SetPosition({3.0f, 0.0f, 2.0f});
                      if (step == 60)
                          t.Parent()->SetRotation(math::Euler(0.0f, 90.0f, 0.0f));
                      // Doubling the scale also doubles the child's offset from the carrier, so
                      // the body has to jump outward as well as grow.
                      if (step == 80)
                          t.Parent()->SetLocalScale(glm::vec3(2.0f));
                      if (step == 100)
                          t.SetParent(nullptr);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- crowds ----

/// Pushes every body toward a point at each fixed step, as chasing zombies do.
class Herd : public Component {
public:
    // Borrowed pointers, followed at each fixed step: a body has to leave this list before it is
    // destroyed.
    std::vector<Rigidbody*> bodies;
    // Only x and z count, since the push is kept level.
    glm::vec3 goal{0.0f};
    float force = 20.0f;

protected:
    // Dividing by the level distance gives each body the same push however far away it is: an
    // offset of (3, 0, 4) has length 5, so a force of 20 becomes (12, 0, 16).
    void FixedUpdate() override {
        for (Rigidbody* rb : bodies) {
            const glm::vec3 d = goal - rb->GetTransform().Position();
            const float length = std::sqrt(d.x * d.x + d.z * d.z);
            // A body standing on the goal has no direction to go; without this check the division
            // would be by zero.
            if (length > 1e-3f)
                rb->AddForce(glm::vec3(d.x, 0.0f, d.z) * (force / length));
        }
    }
};

// Scene helpers shared by the crowd tests. Packing() and the tests that read the herd rely on all
// its bodies being zombies of the one RADIUS.
class Crowds : public PhysicsFixture {
protected:
    static constexpr float RADIUS = 0.4f;
    // Null until the first Horde() call, so Packing() may only be called after it.
    Herd* herd = nullptr;

    // The body joins the crowd before its capsule is added, the reverse of the order in RunAlone,
    // so both orders are exercised.
    Rigidbody& Zombie(const glm::vec3& at, const std::string& name = "zombie") {
        GameObject& go = Object(name, at);
        go.SetTag("Enemy");
        auto& rb = go.AddComponent<Rigidbody>();
        rb.SetCrowd(true);
        rb.SetDrag(8.0f);
        rb.SetFreezeRotation(true);
        Capsule(go, RADIUS, 1.8f);
        return rb;
    }
    /// `count` zombies on a square lattice of `spacing` with its corner at `corner`, herded to the origin.
    void Horde(int count, const glm::vec3& corner, float spacing) {
        // One Herd serves the whole test; a further call adds to the same list and shares its goal
        // and force.
        if (!herd)
            herd = &engine.CreateObject("herd").AddComponent<Herd>();
        // Rounded up so that the square has room for them all: 9 gives a side of 3, 10 gives 4
        // with the last row left short.
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        for (int i = 0; i < count; ++i)
            herd->bodies.push_back(&Zombie(corner + spacing * glm::vec3(static_cast<float>(i % side), 0.0f,
                                                                        static_cast<float>(i / side))));
    }
    /// A hero like the game's: a Box2D capsule of 1 kg with high drag.
    GameObject& Hero(const glm::vec3& at) {
        // SetCrowd is not called on this body, which is what makes its contacts with zombies cross
        // from one solver to the other.
        GameObject& hero = Object("hero", at);
        hero.SetTag("Player");
        auto& rb = Body(hero);
        rb.SetDrag(12.0f);
        rb.SetFreezeRotation(true);
        Capsule(hero, 0.35f, 1.8f);
        return hero;
    }

    // Drops the height, as overlap between upright bodies on the ground is a matter of x and z
    // alone.
    static glm::vec2 Plane(const Rigidbody* rb) {
        const glm::vec3 p = rb->GetTransform().Position();
        return {p.x, p.z};
    }
    /// Deepest overlap between two herd bodies, and the mean count of touching neighbours.
    std::pair<float, float> Packing() const {
        // Visits each pair once. The herd must not be empty, because the mean divides by its size.
        float deepest = 0.0f;
        int touching = 0;
        for (std::size_t i = 0; i < herd->bodies.size(); ++i)
            for (std::size_t j = i + 1; j < herd->bodies.size(); ++j) {
                // Negative when the two overlap: centres 0.75 apart give 0.75 - 0.8 = -0.05, an
                // overlap of 0.05.
                const float gap =
                    glm::distance(Plane(herd->bodies[i]), Plane(herd->bodies[j])) - 2.0f * RADIUS;
                deepest = std::max(deepest, -gap);
                // One contact is a neighbour for both bodies, hence 2. The 0.02 of slack also
                // counts pairs that rest a hair apart.
                touching += gap < 0.02f ? 2 : 0;
            }
        return {deepest, static_cast<float>(touching) / static_cast<float>(herd->bodies.size())};
    }
};

TEST_F(Crowds, BodiesPlacedOnTopOfEachOtherPartWithoutNotices) {
    std::vector<std::string> journal;
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 12; ++i) {
        // Only three places for twelve bodies, so four share each exact spot, where their centres
        // give no direction in which to part.
        bodies.push_back(&Zombie({0.1f * static_cast<float>(i % 3), 0.0f, 0.0f}));
        bodies.back()->Owner().AddComponent<ContactLog>().journal = &journal;
    }
    Steps(100);
    for (std::size_t i = 0; i < bodies.size(); ++i)
        for (std::size_t j = i + 1; j < bodies.size(); ++j)
            EXPECT_GT(glm::distance(Plane(bodies[i]), Plane(bodies[j])), 2.0f * RADIUS - 0.01f)
                << i << ", " << j;
    // The journal is shared by the twelve logs, so a single notice from any of them would show
    // here.
    EXPECT_TRUE(journal.empty()) << "crowd bodies only keep apart";
    EXPECT_EQ(Physics().BodyCount(), 12);
}

// The push has to be pending when the first body leaves, and the second has to join before the
// next step; otherwise there is no leftover force for the newcomer to inherit. They stand 5 apart,
// so they cannot touch.
TEST_F(Crowds, APushOnABodyThatLeavesIsNotFeltByTheOneTakingItsPlace) {
    Rigidbody& first = Zombie({0.0f, 0.0f, 0.0f}, "first");
    Steps(1);
    first.AddForce({0.0f, 0.0f, 500.0f});
    first.SetCrowd(false);
    Rigidbody& second = Zombie({5.0f, 0.0f, 0.0f}, "second");
    Steps(1);
    // Exact equality, since even a small share of the 500 N would be an error.
    EXPECT_EQ(second.Velocity(), glm::vec3(0.0f));
}

struct PileCase {
    const char* name;
    bool heroMoves; ///< the hero is a dynamic body; otherwise a static post
};

class HordeAroundAHero : public Crowds, public ::testing::WithParamInterface<PileCase> {};

TEST_P(HordeAroundAHero, PacksIntoRingsThatStopPushing) {
    GameObject& hero = Hero({0.0f, 0.0f, 0.0f});
    // Only the Rigidbody goes; the object and its capsule stay, so the zombies still have
    // something to pack against and the transform can be read below.
    if (!GetParam().heroMoves)
        engine.Destroy(*hero.GetComponent<Rigidbody>());
    // A horde on every side, far more than the first ring holds, pushed hard.
    Horde(400, {-10.0f, 0.0f, -10.0f}, 1.0f);
    // Three times the Herd's default. The lattice runs from -10 to 9 on both axes, so one zombie
    // starts at the hero's very centre and has to be driven out as well.
    herd->force = 60.0f;
    Steps(400);

    const auto [deepest, neighbours] = Packing();
    EXPECT_LT(deepest, 0.08f) << "the inner rings are not crushed (without the rule: 0.15 m and more)";
    // Equal circles lying flat can touch six others at most; the half above that leaves room for
    // the slack in Packing().
    EXPECT_LE(neighbours, 6.5f);
    const glm::vec3 at = hero.GetTransform().Position();
    // The bound is 0.35 + 0.4 - 0.01 = 0.74 from centre to centre, measured from where the hero is
    // now, since a dynamic one may have drifted.
    for (const Rigidbody* rb : herd->bodies)
        ASSERT_GT(glm::distance(Plane(rb), glm::vec2(at.x, at.z)), 0.35f + RADIUS - 0.01f)
            << "none inside the hero";
    EXPECT_LT(glm::length(at), 0.5f) << "pushed from all sides, the hero stays";
}

INSTANTIATE_TEST_SUITE_P(Physics, HordeAroundAHero,
                         ::testing::Values(PileCase{"DynamicHero", true}, PileCase{"StaticPost", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// One contact lasts through both halves of the test, first with the zombie pushing and then with
// the hero pushing, and may be told of only once to each side.
TEST_F(Crowds, CrowdAndHeroPushEachOtherAndBeginTheirCollisionOnce) {
    GameObject& hero = Hero({0.0f, 0.0f, 0.0f});
    auto& heroLog = hero.AddComponent<ContactLog>();
    Rigidbody& zombie = Zombie({-3.0f, 0.0f, 0.0f});
    auto& zombieLog = zombie.Owner().AddComponent<ContactLog>();
    for (int step = 0; step < 150; ++step) {
        zombie.AddForce({40.0f, 0.0f, 0.0f});
        Steps(1);
    }
    EXPECT_EQ(heroLog.lines, (Lines{"hit zombie/Enemy"}));
    EXPECT_EQ(zombieLog.lines, (Lines{"hit hero/Player"}));
    ASSERT_EQ(heroLog.hits.size(), 1u);
    EXPECT_NEAR(heroLog.hits[0].normal.x, 1.0f, 1e-3f) << "from the zombie toward the hero";
    // Each side gets the normal pointing toward itself, so the two are mirror images.
    EXPECT_NEAR(zombieLog.hits.at(0).normal.x, -1.0f, 1e-3f);
    // Both capsules reach from 0 to 1.8, which puts the middle at 0.9.
    EXPECT_NEAR(heroLog.hits[0].point.y, 0.9f, 1e-4f) << "the middle of the common height";
    const float heroX = hero.GetTransform().Position().x;
    EXPECT_GT(heroX, 0.5f) << "the zombie pushed the hero";
    // 0.75 is the sum of the radii, 0.35 + 0.4: touching, with neither a gap nor a deep overlap.
    EXPECT_NEAR(heroX - zombie.GetTransform().Position().x, 0.75f, 0.02f) << "and stays against it";

    // The hero walks back into the zombie and pushes it; they never parted, so nothing begins again.
    auto* heroBody = hero.GetComponent<Rigidbody>();
    for (int step = 0; step < 100; ++step) {
        heroBody->AddForce({-60.0f, 0.0f, 0.0f});
        Steps(1);
    }
    // heroX is still the hero's place before walking back. The zombie stood about 0.75 to the left
    // of it, so it must have been driven back by about as much again.
    EXPECT_LT(zombie.GetTransform().Position().x, heroX - 1.5f);
    EXPECT_EQ(heroLog.lines.size(), 1u);
}

TEST_F(Crowds, AStaticWallStopsTheCrowdAtItsFace) {
    GameObject& wall = Object("wall", {0.0f, 0.0f, 0.0f});
    // Turned so that its faces lie along neither world axis; a test against the box's upright
    // bounds would stop the crowd in the wrong place.
    wall.GetTransform().SetRotation(math::Euler(0.0f, 30.0f, 0.0f));
    Box(wall, {1.0f, 2.0f, 8.0f});
    Horde(9, {-5.0f, 0.0f, -1.0f}, 0.9f);
    // The goal lies beyond the wall, so the herd keeps pressing on it. The check below is on the
    // signed local x, so a body that got through to the far side fails too.
    herd->goal = {5.0f, 0.0f, 0.0f};
    Steps(200);
    for (const Rigidbody* rb : herd->bodies) {
        // In the wall's own axes its faces are at x = ±0.5.
        const glm::vec3 local = wall.GetTransform().InverseTransformPoint(rb->GetTransform().Position());
        EXPECT_LT(local.x, -0.5f - RADIUS + 0.01f);
    }
}

TEST_F(Crowds, ATriggerTellsOfEachCrowdBodyOnceOnTheWayInAndOnceOut) {
    GameObject& bonus = Object("bonus", {0.0f, 0.0f, 0.0f});
    Sphere(bonus, 0.5f, true);
    auto& bonusLog = bonus.AddComponent<ContactLog>();
    Rigidbody& zombie = Zombie({-3.0f, 0.0f, 0.0f});
    // Without drag the zombie coasts at a steady 5, so its final x shows whether the trigger
    // slowed it.
    zombie.SetDrag(0.0f);
    auto& zombieLog = zombie.Owner().AddComponent<ContactLog>();
    // In plan the bird crosses the bonus just as the zombie does, but it spans heights 2.7 to 3.3,
    // above both the bonus and the zombie's top at 1.8. The exact list of lines below proves that
    // height is taken into account.
    GameObject& bird = Object("bird", {-3.0f, 3.0f, 0.3f});
    auto& birdBody = bird.AddComponent<Rigidbody>();
    birdBody.SetCrowd(true);
    birdBody.SetUseGravity(false);
    Sphere(bird, 0.3f); // flies over the bonus

    zombie.SetVelocity({5.0f, 0.0f, 0.0f});
    birdBody.SetVelocity({5.0f, 0.0f, 0.0f});
    Steps(60);
    EXPECT_EQ(bonusLog.lines, (Lines{"enter zombie", "exit zombie"}));
    EXPECT_EQ(zombieLog.lines, (Lines{"enter bonus", "exit bonus"}));
    EXPECT_GT(zombie.GetTransform().Position().x, 2.9f) << "a trigger pushes nothing";
}

/// Destroys the other object when told of a trigger, as a bomb's blast does.
class Blast : public Component, public IContactListener {
public:
    // Asks for the destruction from within the notice itself, while other bodies touched in the
    // same step may still have theirs to come.
    void OnTriggerEnter(Collider& other) override { GetEngine().Destroy(other.Owner()); }
};

TEST_F(Crowds, ABlastDestroyingTheBodiesItTouchesHearsOfEachOnceAndNeverAgain) {
    Lines journal;
    // The row stands at x = -1.8, -0.9, 0, 0.9 and 1.8. At 0.9 apart the bodies of radius 0.4 do
    // not touch, so they stay put until the bomb arrives.
    for (int i = 0; i < 5; ++i)
        Zombie({0.9f * static_cast<float>(i) - 1.8f, 0.0f, 0.0f}, "z" + std::to_string(i))
            .Owner()
            .AddComponent<ContactLog>()
            .journal = &journal;
    Rigidbody& outside = Zombie({0.0f, 0.0f, 6.0f}, "outside");
    GameObject& bomb = Object("bomb", {0.0f, 0.0f, -5.0f});
    Sphere(bomb, 1.0f, true);
    bomb.AddComponent<Blast>();
    auto& bombLog = bomb.AddComponent<ContactLog>();
    bombLog.journal = &journal;
    Steps(2);
    ASSERT_TRUE(journal.empty());

    // The bomb's radius of 1 plus the zombie's 0.4 reaches 1.4: the three at 0 and ±0.9 are
    // inside, the two at ±1.8 are not.
    bomb.GetTransform().SetPosition({0.0f, 0.0f, 0.0f}); // thrown into the row
    Steps(1);
    Lines heard = bombLog.lines;
    // Sorted because the order of notices within one step is not what is being tested.
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (Lines{"enter z1", "enter z2", "enter z3"}));
    // Taken after the blast step, whatever the zombies' own logs wrote in it, so that the 30 steps
    // to come can be held to adding nothing.
    const Lines afterBlast = journal;
    Steps(30);
    EXPECT_EQ(journal, afterBlast) << "nothing more about the destroyed bodies";
    EXPECT_EQ(Physics().BodyCount(), 1 + 2 + 1) << "the bomb, two zombies at the ends and the one outside";
    EXPECT_TRUE(outside.IsAlive());
}

TEST_F(Crowds, RemovingACrowdColliderInsideATriggerSendsNoEndNoticeAndLeavesTheBodyShapeless) {
    GameObject& bonus = Object("bonus", {0.0f, 0.0f, 0.0f});
    Sphere(bonus, 0.5f, true);
    auto& bonusLog = bonus.AddComponent<ContactLog>();
    Rigidbody& zombie = Zombie({0.0f, 0.0f, 0.0f});
    Rigidbody& other = Zombie({0.3f, 0.0f, 0.0f});
    Steps(1);
    ASSERT_EQ(bonusLog.lines, (Lines{"enter zombie", "enter zombie"}));
    // The Rigidbody stays, so the body remains in the scene with no shape, and the other zombie is
    // still inside the bonus.
    engine.Destroy(*zombie.Owner().GetComponent<Collider>());
    Steps(1);
    // Placed exactly on the shapeless body. Had that kept its shape, the two would be pushed
    // toward 0.8 apart within the next steps.
    other.Owner().GetTransform().SetPosition(zombie.GetTransform().Position());
    Steps(5);
    EXPECT_EQ(bonusLog.lines, (Lines{"enter zombie", "enter zombie"}));
    EXPECT_LT(glm::distance(Plane(&zombie), Plane(&other)), 0.01f)
        << "a body without a collider keeps apart from nothing";
}

TEST_F(Crowds, ACrowdBodyTakesOneColliderAndSaysSo) {
    // Must exist before the second collider is added, as the warning comes from adding it.
    LogRecorder log;
    Rigidbody& zombie = Zombie({0.0f, 0.0f, 0.0f});
    SphereCollider& second = Sphere(zombie.Owner(), 1.0f);
    EXPECT_EQ(log.Count(log::Level::Warning,
                        "Physics: crowd body zombie takes one collider; another one is ignored"),
              1);
    // The ignored collider belongs to no body, and the first one keeps its place.
    EXPECT_EQ(second.AttachedRigidbody(), nullptr);
    EXPECT_EQ(zombie.Owner().GetComponent<CapsuleCollider>()->AttachedRigidbody(), &zombie);
}

TEST_F(Crowds, ABodyMovedOutOfTheCrowdKeepsItsVelocityAndItsColliderStaysWhenTheBodyGoes) {
    Rigidbody& zombie = Zombie({0.0f, 0.0f, 0.0f});
    // Without drag the speed stays at 1, so the distance covered is simply the number of steps
    // times DT, across both switches.
    zombie.SetDrag(0.0f);
    zombie.SetVelocity({1.0f, 0.0f, 0.0f});
    Steps(10);
    zombie.SetCrowd(false);
    EXPECT_NEAR(zombie.Velocity().x, 1.0f, 1e-6f);
    Steps(10);
    EXPECT_NEAR(zombie.GetTransform().Position().x, 20.0f * DT, 1e-4f);
    zombie.SetCrowd(true);
    Steps(10);
    EXPECT_NEAR(zombie.GetTransform().Position().x, 30.0f * DT, 1e-4f);

    // Destroys the Rigidbody component, not its object, so the capsule is left for the ray to
    // find.
    engine.Destroy(zombie);
    Steps(1);
    const auto hit = Physics().Raycast({-3.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(hit) << "the capsule stays behind, static";
    EXPECT_EQ(hit->collider->AttachedRigidbody(), nullptr);
}

TEST_F(Crowds, ABodyFollowsTheParentItMovedToWhileTheOneItLeftIsDestroyed) {
    GameObject& left = Object("left", {0.0f, 0.0f, 0.0f});
    GameObject& carrier = Object("carrier", {10.0f, 0.0f, 0.0f});
    Rigidbody& zombie = Zombie({1.0f, 0.0f, 0.0f});
    zombie.GetTransform().SetParent(&left.GetTransform());
    Steps(2);
    // Keeps the local offset of (1, 0, 0), so the zombie jumps to (11, 0, 0). It has to leave
    // before the old parent is destroyed, or it would still be that one's child.
    zombie.GetTransform().SetParent(&carrier.GetTransform(), false);
    engine.Destroy(left);
    Steps(2);
    carrier.GetTransform().SetPosition({10.0f, 0.0f, 5.0f});
    carrier.GetTransform().SetRotation(math::Euler(0.0f, 90.0f, 0.0f));
    Steps(1);
    // Turned to face +x, the carrier holds its child's +x offset toward -z: at (10, 0, 4).
    const auto hit = Physics().Raycast({10.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 10.0f);
    // The ray runs along x = 10. A zombie left behind at x = 11 would be 1 away from it, beyond
    // its radius of 0.4, and the ray would miss.
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->Owner(), &zombie.Owner());
    EXPECT_NEAR(hit->point.z, 4.0f - RADIUS, 1e-3f);
}

// When hit is null, point and normal are not looked at.
struct CrowdRayCase {
    const char* name;
    glm::vec3 origin;
    glm::vec3 direction;
    bool hitTriggers;
    const char* hit; // nullptr: a miss
    glm::vec3 point;
    glm::vec3 normal;
};

class CrowdRaycasts : public Crowds, public ::testing::WithParamInterface<CrowdRayCase> {};

TEST_P(CrowdRaycasts, MeetCrowdBodiesOnTheirSidesAndTops) {
    Zombie({5.0f, 0.0f, 0.0f});
    GameObject& ghost = Object("ghost", {0.0f, 0.0f, 5.0f});
    ghost.AddComponent<Rigidbody>().SetCrowd(true);
    // The sphere is met as an upright column: TriggerHit passes at height 0.2, where a true ball
    // would be struck near z = 4.54, yet it expects 4.5 and a level normal.
    Sphere(ghost, 0.5f, true);
    Steps(1);
    const CrowdRayCase& c = GetParam();
    const auto hit = Physics().Raycast(c.origin, c.direction, 20.0f, c.hitTriggers);
    // Returns early, since the name check below cannot take a null and there is no hit to read.
    if (!c.hit) {
        EXPECT_FALSE(hit);
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Owner().Name(), c.hit);
    EXPECT_LT(glm::distance(hit->point, c.point), 1e-3f);
    EXPECT_LT(glm::distance(hit->normal, c.normal), 1e-3f);
}

// The zombie at x = 5 with radius 0.4 is struck from the side at 4.6 and from above at its flat
// top of 1.8; a ray at height 2 clears it. The same ray toward the ghost is cast twice to show
// that hitTriggers alone decides.
INSTANTIATE_TEST_SUITE_P(
    Physics, CrowdRaycasts,
    ::testing::Values(
        CrowdRayCase{"Side",
                     {0.0f, 1.0f, 0.0f},
                     {1.0f, 0.0f, 0.0f},
                     false,
                     "zombie",
                     {4.6f, 1.0f, 0.0f},
                     {-1.0f, 0.0f, 0.0f}},
        CrowdRayCase{"Top",
                     {5.0f, 5.0f, 0.0f},
                     {0.0f, -1.0f, 0.0f},
                     false,
                     "zombie",
                     {5.0f, 1.8f, 0.0f},
                     {0.0f, 1.0f, 0.0f}},
        CrowdRayCase{"OverTheTop", {0.0f, 2.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, false, nullptr, {}, {}},
        CrowdRayCase{"TriggerSkipped", {0.0f, 0.2f, 0.0f}, {0.0f, 0.0f, 1.0f}, false, nullptr, {}, {}},
        CrowdRayCase{"TriggerHit",
                     {0.0f, 0.2f, 0.0f},
                     {0.0f, 0.0f, 1.0f},
                     true,
                     "ghost",
                     {0.0f, 0.2f, 4.5f},
                     {0.0f, 0.0f, -1.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

/// A horde herded onto a hero, as a battle has it: every pose step by step.
std::vector<glm::vec3> RunHorde(std::uint64_t seed) {
    Engine engine(seed);
    auto& herd = engine.CreateObject("herd").AddComponent<Herd>();
    GameObject& hero = engine.CreateObject("hero");
    hero.AddComponent<Rigidbody>().SetDrag(12.0f);
    hero.AddComponent<CapsuleCollider>().SetRadius(0.35f);
    for (int i = 0; i < 150; ++i) {
        GameObject& go = engine.CreateObject("zombie");
        // Braces fix the order of the two draws, x before z; as plain function arguments they
        // could be drawn in either order and the scene would depend on the compiler.
        go.GetTransform().SetPosition(
            {engine.Rng().Range(-12.0f, 12.0f), 0.0f, engine.Rng().Range(-12.0f, 12.0f)});
        auto& rb = go.AddComponent<Rigidbody>();
        rb.SetCrowd(true);
        rb.SetDrag(8.0f);
        go.AddComponent<CapsuleCollider>().SetRadius(0.4f);
        herd.bodies.push_back(&rb);
    }
    // Each step adds 151 entries, the zombies in order of creation and then the hero, so pose i
    // belongs to step i / 151.
    std::vector<glm::vec3> poses;
    for (int step = 0; step < 150; ++step) {
        engine.Frame(DT);
        for (Rigidbody* rb : herd.bodies)
            poses.push_back(rb->GetTransform().Position());
        poses.push_back(hero.GetTransform().Position());
    }
    return poses;
}

// Poses are compared exactly, with no tolerance, because a tiny difference would grow from step to
// step in a packed crowd.
TEST(CrowdDeterminism, TheSameSceneAndSeedGiveTheSamePosesStepByStep) {
    const auto first = RunHorde(5);
    const auto second = RunHorde(5);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        ASSERT_EQ(first[i], second[i]) << "pose " << i;
    // Guards against an empty pass: if the seed did not reach the start positions, the equality
    // above would say little.
    EXPECT_NE(first, RunHorde(6)) << "the seed does matter";
}

} // namespace
} // namespace wb::test
