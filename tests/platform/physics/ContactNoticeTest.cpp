/*
 * Checks the contact notices that physics sends to components: enter and exit for triggers, a
 * single hit for solid collisions. The tests build overlapping or approaching bodies, step the
 * world and compare the lines that ContactLog components wrote down. A pair is told to both
 * objects, begins when the shapes meet on the plane and in height, and ends when they part or
 * their bodies can no longer touch. Objects and colliders are also destroyed during a notice or
 * between steps, after which no later notice may name them.
 */
#include "PhysicsFixture.h"

#include <algorithm>

namespace wb::test {
namespace {

using Lines = std::vector<std::string>;
using ContactNotices = PhysicsFixture;

TEST_F(ContactNotices, ATriggerEnteredAndLeftTwiceGivesTwoBeginAndTwoEndNotices) {
    GameObject& bonus = Object("bonus", {0.0f, 0.0f, 0.0f});
    Sphere(bonus, 0.5f, true);
    auto& bonusLog = bonus.AddComponent<ContactLog>();
    GameObject& hero = Object("hero", {-3.0f, 0.0f, 0.0f});
    Rigidbody& rb = Body(hero);
    Capsule(hero, 0.5f, 2.0f);
    auto& heroLog = hero.AddComponent<ContactLog>();

    // 60 steps of 0.02 s at 5 m/s cover 6 m. Both radii are 0.5, so the pair overlaps while the
    // hero is within 1 m of the origin and is clear of the bonus at both ends.
    rb.SetVelocity({5.0f, 0.0f, 0.0f});
    Steps(60); // through the bonus to x = 3
    rb.SetVelocity({-5.0f, 0.0f, 0.0f});
    Steps(60); // and back

    EXPECT_EQ(heroLog.lines, (Lines{"enter bonus", "exit bonus", "enter bonus", "exit bonus"}));
    EXPECT_EQ(bonusLog.lines, (Lines{"enter hero", "exit hero", "enter hero", "exit hero"}));
    EXPECT_NEAR(hero.GetTransform().Position().x, -3.0f, 1e-3f) << "a trigger pushes nothing";
}

TEST_F(ContactNotices, ResizingATriggerWithABodyInsideDoesNotBeginThePairAgain) {
    GameObject& bonus = Object("bonus", {0.0f, 0.0f, 0.0f});
    SphereCollider& trigger = Sphere(bonus, 0.5f, true);
    GameObject& hero = Object("hero", {0.0f, 0.0f, 0.0f});
    Body(hero);
    Capsule(hero, 0.5f, 2.0f);
    auto& heroLog = hero.AddComponent<ContactLog>();
    Steps(2);
    // The pair has begun by now. Both changes enlarge the trigger around a hero who stays inside,
    // so neither an exit nor a second enter is due.
    trigger.SetRadius(1.5f);
    bonus.GetTransform().SetLocalScale(glm::vec3(2.0f));
    Steps(2);
    EXPECT_EQ(heroLog.lines, (Lines{"enter bonus"}));
}

TEST_F(ContactNotices, ACollisionBeginsOnceForBothObjectsWithTheOtherObjectAndTag) {
    GameObject& zombie = Object("zombie", {0.0f, 0.0f, 0.0f});
    zombie.SetTag("Enemy");
    Body(zombie);
    Capsule(zombie, 0.5f, 2.0f);
    auto& zombieLog = zombie.AddComponent<ContactLog>();
    GameObject& hero = Object("hero", {-3.0f, 0.0f, 0.0f});
    hero.SetTag("Player");
    Rigidbody& rb = Body(hero);
    Capsule(hero, 0.5f, 2.0f);
    auto& heroLog = hero.AddComponent<ContactLog>();

    for (int step = 0; step < 100; ++step) {
        rb.AddForce({50.0f, 0.0f, 0.0f}); // keeps pushing, so the pair stays in contact
        Steps(1);
    }
    EXPECT_EQ(heroLog.lines, (Lines{"hit zombie/Enemy"}));
    EXPECT_EQ(zombieLog.lines, (Lines{"hit hero/Player"}));
    ASSERT_EQ(heroLog.hits.size(), 1u);
    const Collision& hit = heroLog.hits[0];
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f) << "from the zombie toward the hero";
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f) << "the middle of the common height";
    // The same contact as the zombie sees it: the normal points toward the listener's own object,
    // so its sign flips.
    EXPECT_NEAR(zombieLog.hits.at(0).normal.x, 1.0f, 1e-3f);
    EXPECT_GT(zombie.GetTransform().Position().x, 1.0f) << "the hero pushed the zombie";
}

struct HeightCase {
    const char* name;
    float height; // of the flying ball's centre; the post it passes is 2 m high
    bool trigger;
    Lines postHears;
    bool passes;
};

class Heights : public PhysicsFixture, public ::testing::WithParamInterface<HeightCase> {};

// The ball's radius is 0.5. At height 3 it spans 2.5 to 3.5 and clears the 2 m post; at 2.4 its
// bottom is at 1.9 and overlaps the post's top by 0.1, which counts as touching.
TEST_P(Heights, OnlyCollidersWhoseHeightsOverlapTouch) {
    const HeightCase& c = GetParam();
    GameObject& post = Object("post", {0.0f, 0.0f, 0.0f});
    Capsule(post, 0.5f, 2.0f);
    auto& postLog = post.AddComponent<ContactLog>();
    GameObject& ball = Object("ball", {-3.0f, c.height, 0.0f});
    Rigidbody& rb = Body(ball);
    Sphere(ball, 0.5f, c.trigger);
    rb.SetVelocity({5.0f, 0.0f, 0.0f});
    Steps(60);
    EXPECT_EQ(postLog.lines, c.postHears);
    // Unhindered, 60 steps at 5 m/s end at x = 3, so a ball past 2.9 went through. A trigger
    // passes even when it touches; a solid ball at the post's height is stopped.
    EXPECT_EQ(ball.GetTransform().Position().x > 2.9f, c.passes);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, Heights,
    ::testing::Values(HeightCase{"SolidAbove", 3.0f, false, {}, true},
                      HeightCase{"SolidLevel", 1.0f, false, {"hit ball/Untagged"}, false},
                      HeightCase{"SolidGrazingTheTop", 2.4f, false, {"hit ball/Untagged"}, false},
                      HeightCase{"TriggerAbove", 3.0f, true, {}, true},
                      HeightCase{"TriggerLevel", 1.0f, true, {"enter ball", "exit ball"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactNotices, APairOverlappingOnThePlaneBeginsWhenItsHeightsMeet) {
    GameObject& zombie = Object("zombie", {0.0f, 0.0f, 0.0f});
    Body(zombie);
    Capsule(zombie, 0.5f, 2.0f);
    auto& zombieLog = zombie.AddComponent<ContactLog>();
    // On the plane the two overlap from the start, but the shell's bottom is at 5.5 and the
    // zombie's top at 2, so the notice has to wait for the fall.
    GameObject& shell = Object("shell", {0.0f, 6.0f, 0.0f}); // falls straight onto the zombie
    Body(shell, true);
    Sphere(shell, 0.5f, true);
    // Stays at -1 if no notice comes, which fails the lower bound at the end.
    float heightAtNotice = -1.0f;
    zombieLog.onEnter = [&](Collider&) { heightAtNotice = shell.GetTransform().Position().y; };

    Steps(100);
    EXPECT_EQ(zombieLog.lines, (Lines{"enter shell"})) << "it fell onto the zombie's feet and lies there";
    EXPECT_LE(heightAtNotice - 0.5f, 2.0f) << "not before the shell's bottom reached the zombie's top";
    // Box2D sees a touch at the start of the step after the shapes met, on the plane as in height:
    // the shell falls about 0.17 m a step by then.
    EXPECT_GT(heightAtNotice - 0.5f, 2.0f - 2.0f * 0.17f) << "but within the step after it did";
}

/// Destroys an object when its object is told of a contact, as contact senders and the bonus pickup do.
class DestroyOnContact : public Component, public IContactListener {
public:
    bool destroySelf = false;
    void OnTriggerEnter(Collider& other) override { Destroy(other); }
    void OnCollisionEnter(const Collision& c) override { Destroy(c.collider); }

private:
    // Runs inside the notice, while physics may still have other contacts of this step to tell.
    void Destroy(Collider& other) { GetEngine().Destroy(destroySelf ? Owner() : other.Owner()); }
};

/// Trigger or solid pairs, by the parameter.
class DestroyInsideNotice : public PhysicsFixture, public ::testing::WithParamInterface<bool> {
protected:
    Lines journal; // outlives the logs of destroyed objects

    /// A body at (x, 0, 0) with a log.
    GameObject& Ball(const std::string& name, float x) {
        GameObject& go = Object(name, {x, 0.0f, 0.0f});
        Body(go);
        Sphere(go, 0.5f, GetParam());
        go.AddComponent<ContactLog>().journal = &journal;
        return go;
    }
    // Counts the journal lines written by who. rfind from position 0 tests the prefix alone, and
    // the colon keeps out longer names that begin the same way; lines that mention who as the
    // other object do not count.
    std::size_t Heard(const std::string& who) const {
        return static_cast<std::size_t>(
            std::count_if(journal.begin(), journal.end(),
                          [&](const std::string& line) { return line.rfind(who + ": ", 0) == 0; }));
    }
};

TEST_P(DestroyInsideNotice, TheSenderDestroyingItselfIsHeardOfOnceAndNeverAgain) {
    Ball("left", -0.6f);
    Ball("right", 0.6f);
    // The centres are 0.6 apart and the radii add up to 1, so the sender overlaps both; left and
    // right are 1.2 apart and do not touch each other.
    GameObject& sender = Ball("sender", 0.0f); // touches both at the first step
    sender.AddComponent<DestroyOnContact>().destroySelf = true;

    Steps(1);
    EXPECT_EQ(Heard("sender"), 1u) << "the sender hears of its first contact and is gone";
    EXPECT_LE(Heard("left") + Heard("right"), 1u)
        << "a target hears of the sender only if told before it went";
    const Lines afterFirstStep = journal;
    Steps(30);
    EXPECT_EQ(journal, afterFirstStep) << "no end notice about a destroyed collider";
    EXPECT_EQ(Physics().BodyCount(), 2);
}

TEST_P(DestroyInsideNotice, DestroyingTheOtherObjectStillTellsOfEveryOtherContact) {
    GameObject& hero = Ball("hero", 0.0f);
    hero.AddComponent<DestroyOnContact>();
    Ball("bonusA", -0.6f);
    Ball("bonusB", 0.6f);

    Steps(1);
    Lines heard = hero.GetComponent<ContactLog>()->lines;
    // Sorted because the test does not rely on the order in which the two contacts are told.
    std::sort(heard.begin(), heard.end());
    const std::string tag = GetParam() ? "" : "/Untagged";
    const std::string verb = GetParam() ? "enter " : "hit ";
    EXPECT_EQ(heard, (Lines{verb + "bonusA" + tag, verb + "bonusB" + tag})) << "both bonuses are credited";
    EXPECT_LE(Heard("bonusA"), 1u);
    EXPECT_LE(Heard("bonusB"), 1u);
    const Lines afterFirstStep = journal;
    Steps(30);
    EXPECT_EQ(journal, afterFirstStep);
    EXPECT_EQ(Physics().BodyCount(), 1);
}

TEST_P(DestroyInsideNotice, EveryListenerOfAnObjectHearsANoticeThoughTheFirstDestroysTheOther) {
    GameObject& hero = Object("hero", {0.0f, 0.0f, 0.0f});
    Body(hero);
    Sphere(hero, 0.5f, GetParam());
    // Added before the log, so that it is told first and destroys the bonus before the log hears
    // of the contact.
    hero.AddComponent<DestroyOnContact>();
    auto& log = hero.AddComponent<ContactLog>();
    Ball("bonus", 0.6f);
    Steps(1);
    EXPECT_EQ(log.lines.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Physics, DestroyInsideNotice, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Triggers" : "Solids"; });

// What is taken off the object in contact, and in which order. Destroying the body first leaves
// the collider as a static one for a moment; destroying the collider first leaves a body with no
// shape.
enum class Removal { Collider, BodyThenCollider, ColliderThenBody };

class RemovalInContact : public PhysicsFixture, public ::testing::WithParamInterface<Removal> {};

TEST_P(RemovalInContact, ARemovedColliderIsNeverHeardOfAgainAndANewOneBeginsAfresh) {
    GameObject& dead = Object("dead", {0.0f, 0.0f, 0.0f});
    Rigidbody& deadBody = Body(dead);
    deadBody.SetDrag(10.0f);
    CapsuleCollider& deadCollider = Capsule(dead, 0.5f, 2.0f);
    auto& deadLog = dead.AddComponent<ContactLog>();
    GameObject& pusher = Object("pusher", {-1.5f, 0.0f, 0.0f});
    Rigidbody& rb = Body(pusher);
    rb.SetDrag(10.0f);
    Capsule(pusher, 0.5f, 2.0f);
    auto& pusherLog = pusher.AddComponent<ContactLog>();
    // A force lasts one step, so it is added again before each one to keep the pair pressed
    // together.
    auto push = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            rb.AddForce({100.0f, 0.0f, 0.0f});
            Steps(1);
        }
    };
    // The surfaces start 1.5 - 1 = 0.5 m apart, which the pusher closes well within the 20 steps.
    push(20);
    ASSERT_EQ(pusherLog.lines, (Lines{"hit dead/Untagged"})) << "in contact";

    switch (GetParam()) {
    case Removal::Collider:
        engine.Destroy(deadCollider);
        break;
    case Removal::BodyThenCollider:
        engine.Destroy(deadBody);
        engine.Destroy(deadCollider);
        break;
    case Removal::ColliderThenBody:
        engine.Destroy(deadCollider);
        engine.Destroy(deadBody);
        break;
    }
    const float deadX = dead.GetTransform().Position().x;
    push(60);
    EXPECT_EQ(deadLog.lines, (Lines{"hit pusher/Untagged"}));
    EXPECT_EQ(pusherLog.lines, (Lines{"hit dead/Untagged"}));
    EXPECT_GT(pusher.GetTransform().Position().x, deadX + 1.0f) << "the pusher walked through";
    // Destroying the collider alone leaves its body in the world; the other two cases leave the
    // pusher's body as the only one.
    EXPECT_EQ(Physics().BodyCount(), GetParam() == Removal::Collider ? 2 : 1);

    // A new collider on the object begins a new pair.
    dead.GetTransform().SetPosition(pusher.GetTransform().Position() + glm::vec3(0.8f, 0.0f, 0.0f));
    // The centres are 0.8 apart with radii of 0.5, so the new pair overlaps from the start.
    Capsule(dead, 0.5f, 2.0f);
    push(5);
    EXPECT_EQ(pusherLog.lines, (Lines{"hit dead/Untagged", "hit dead/Untagged"}));
}

INSTANTIATE_TEST_SUITE_P(Physics, RemovalInContact,
                         ::testing::Values(Removal::Collider, Removal::BodyThenCollider,
                                           Removal::ColliderThenBody),
                         [](const auto& info) {
                             switch (info.param) {
                             case Removal::Collider:
                                 return "Collider";
                             case Removal::BodyThenCollider:
                                 return "BodyThenCollider";
                             default:
                                 return "ColliderThenBody";
                             }
                         });

TEST_F(ContactNotices, ChangingBodiesInsideATriggerEndsThePairOnlyWhenTheyCanNoLongerTouch) {
    GameObject& bomb = Object("bomb", {0.0f, 0.0f, 0.0f});
    Rigidbody& bombBody = Body(bomb);
    Sphere(bomb, 0.5f, true);
    GameObject& hero = Object("hero", {0.0f, 0.0f, 0.0f});
    Rigidbody& heroBody = Body(hero);
    Capsule(hero, 0.5f, 2.0f);
    auto& heroLog = hero.AddComponent<ContactLog>();
    Steps(2);
    ASSERT_EQ(heroLog.lines, (Lines{"enter bomb"}));

    // A kinematic hero can still touch the bomb's dynamic body, so switching back and forth must
    // not break the pair.
    heroBody.SetKinematic(true);
    Steps(2);
    heroBody.SetKinematic(false);
    Steps(2);
    engine.Destroy(bombBody); // its trigger stays, static now
    Steps(2);
    EXPECT_EQ(heroLog.lines, (Lines{"enter bomb"})) << "still inside: no end and no second begin";

    engine.Destroy(heroBody); // two static colliders never touch
    Steps(2);
    // Both colliders still exist, so this pair does get its end notice, unlike one whose collider
    // was destroyed.
    EXPECT_EQ(heroLog.lines, (Lines{"enter bomb", "exit bomb"}));
}

TEST_F(ContactNotices, RemovingATriggerWithABodyInsideSendsNoEndNotice) {
    GameObject& bonus = Object("bonus", {0.0f, 0.0f, 0.0f});
    SphereCollider& trigger = Sphere(bonus, 0.5f, true);
    GameObject& hero = Object("hero", {0.0f, 0.0f, 0.0f});
    Body(hero);
    Capsule(hero, 0.5f, 2.0f);
    auto& heroLog = hero.AddComponent<ContactLog>();
    Steps(1);
    // The hero is still inside. An exit would have to name the destroyed trigger, so the log keeps
    // just the enter.
    engine.Destroy(trigger);
    Steps(5);
    EXPECT_EQ(heroLog.lines, (Lines{"enter bonus"}));
}

} // namespace
} // namespace wb::test
