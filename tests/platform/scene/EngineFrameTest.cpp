/*
 * Pins down the engine's frame: which lifecycle steps a component receives, in what order, and how
 * creating, hiding, destroying and time scaling change that. Recorder components and phase hooks
 * append to one shared journal, and tests compare it with an exact list after stepping frames by
 * hand. Many tests clear the journal partway to drop setup entries, so where that call stands
 * decides what is compared. The frame lengths matter too, because a fixed step falls due for each
 * 0.02 s gathered. The last tests cover searches by tag, type and name.
 */
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace wb {
namespace {

// Shared by the recorders of all tests. The EngineFrame fixture empties it before each test, while
// the EngineFind tests write to it without reading it.
std::vector<std::string> journal;

/// Writes every lifecycle step it receives to the journal.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag(std::move(tag)) {}
    std::string tag;
    // Optional, like onFixed. It runs after the journal entry is written, so a step that destroys
    // its own object is still on record.
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onFixed;

protected:
    void OnCreated() override { journal.push_back(tag + ".created"); }
    void OnEnabled() override { journal.push_back(tag + ".enabled"); }
    void Start() override { journal.push_back(tag + ".start"); }
    void FixedUpdate() override {
        journal.push_back(tag + ".fixed");
        if (onFixed)
            onFixed(*this);
    }
    void Update() override {
        journal.push_back(tag + ".update");
        if (onUpdate)
            onUpdate(*this);
    }
    void LateUpdate() override { journal.push_back(tag + ".late"); }
    void OnDisabled() override { journal.push_back(tag + ".disabled"); }
    void OnDestroyed() override { journal.push_back(tag + ".destroyed"); }
};

class EngineFrame : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    Engine engine{1};
};

TEST_F(EngineFrame, OneFrameRunsStepsInTheFixedOrder) {
    GameObject& go = engine.CreateObject("a");
    go.AddComponent<Recorder>("a");
    for (Phase p : {Phase::FixedStep, Phase::Input, Phase::Timers, Phase::Render, Phase::FrameEnd})
        engine.AddHook(p, 0, [p] { journal.push_back("hook" + std::to_string(static_cast<int>(p))); });
    // Drops the created and enabled entries, which were written when the component was added and
    // not by the frame.
    journal.clear();

    // 0.02 s is exactly one fixed step, hence a single a.fixed and a single hook0. The digit after
    // "hook" is the number of the phase.
    engine.Frame(0.02f);
    const std::vector<std::string> expected = {"a.start", "a.fixed", "hook0", "hook1", "a.update",
                                               "hook2",   "a.late",  "hook3", "hook4"};
    EXPECT_EQ(journal, expected);
}

TEST_F(EngineFrame, FixedStepsFollowTheAccumulatorAndTheirEffectIsSeenInTheSameFrame) {
    GameObject& go = engine.CreateObject("a");
    int fixedCount = 0;
    int seenByUpdate = -1;
    auto& r = go.AddComponent<Recorder>("a");
    r.onFixed = [&](Recorder&) {
        // Within a fixed step deltaTime reads as the step length. Afterwards it is the frame's own
        // again, 0.05 in the second frame.
        EXPECT_FLOAT_EQ(engine.Clock().deltaTime, GameClock::FIXED_STEP);
        EXPECT_TRUE(engine.Clock().inFixedStep);
        ++fixedCount;
    };
    r.onUpdate = [&](Recorder&) { seenByUpdate = fixedCount; };

    engine.Frame(0.01f);
    EXPECT_EQ(fixedCount, 0);
    engine.Frame(0.05f); // 0.06 accumulated: three steps
    EXPECT_EQ(fixedCount, 3);
    EXPECT_EQ(seenByUpdate, 3);
    EXPECT_FLOAT_EQ(engine.Clock().deltaTime, 0.05f);
    // Sixty frames add one second, or 50 steps of 0.02 s, to the 3 already counted.
    for (int i = 0; i < 60; ++i)
        engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(fixedCount, 53) << "one second at 60 fps gives fifty steps";
}

TEST_F(EngineFrame, ObjectCreatedDuringUpdateStartsBeforeItsFirstStep) {
    GameObject& go = engine.CreateObject("spawner");
    auto& spawner = go.AddComponent<Recorder>("s");
    bool spawned = false;
    // The flag limits this to one child; without it another would appear in each update.
    spawner.onUpdate = [&](Recorder& self) {
        if (spawned)
            return;
        spawned = true;
        self.GetEngine().CreateObject("child").AddComponent<Recorder>("c");
    };
    engine.Frame(0.01f);
    // Discards the frame in which the child was made, leaving the next one, where c.start comes
    // ahead of that frame's first fixed step.
    journal.clear();
    engine.Frame(0.02f);
    const std::vector<std::string> expected = {"c.start",  "s.fixed", "c.fixed", "s.update",
                                               "c.update", "s.late",  "c.late"};
    EXPECT_EQ(journal, expected);
}

TEST_F(EngineFrame, DestroyEndsHandlesAtOnceAndTearsDownAtFrameEnd) {
    GameObject& parent = engine.CreateObject("parent");
    GameObject& child = engine.CreateObject("child", &parent.GetTransform());
    auto& pr = parent.AddComponent<Recorder>("p");
    auto& cr = child.AddComponent<Recorder>("c");
    Handle<GameObject> childHandle(&child);
    Handle<Recorder> childComp(&cr);
    Handle<Transform> childTransform(&child.GetTransform());
    bool destroyed = false;
    // Destroys the parent from inside its own update. Handles to the child object, its component
    // and its transform must all read empty at once, although teardown comes later.
    pr.onUpdate = [&](Recorder& self) {
        if (destroyed)
            return;
        destroyed = true;
        self.GetEngine().Destroy(self.Owner());
        // The object is still in memory while its own update runs, but reads as gone.
        EXPECT_FALSE(self.IsAlive());
        EXPECT_FALSE(childHandle);
        EXPECT_FALSE(childComp);
        EXPECT_FALSE(childTransform);
    };
    engine.Frame(0.01f);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(childHandle.Get(), nullptr);
    // Teardown is finished by the time Frame returns, so no second frame is needed.
    EXPECT_TRUE(engine.Roots().empty());
    int destroyedCalls = 0;
    for (auto& line : journal)
        destroyedCalls += line.ends_with(".destroyed");
    // One for the parent's recorder and one for the child's.
    EXPECT_EQ(destroyedCalls, 2);
    // The child's update came after the parent's in creation order, so it was skipped.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "c.update"), 0);
}

TEST_F(EngineFrame, HidingAnObjectDisablesItsSubtreeAndShowingRestartsNothing) {
    GameObject& parent = engine.CreateObject("parent");
    GameObject& child = engine.CreateObject("child", &parent.GetTransform());
    child.AddComponent<Recorder>("c");
    engine.Frame(0.01f);
    journal.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    engine.Frame(0.01f);
    parent.SetActive(true);
    engine.Frame(0.01f);
    // Created and start are absent because they happen once in a component's life. There is no
    // c.fixed either: with frames of 0.01 s the step falls due in the second one, while the child
    // is hidden.
    const std::vector<std::string> expected = {"c.disabled", "c.enabled", "c.update", "c.late"};
    EXPECT_EQ(journal, expected);
}

TEST_F(EngineFrame, ComponentOfAnInactiveObjectIsCreatedWhenFirstShown) {
    // The last argument creates the object inactive, and OnCreated is held back along with the
    // other steps.
    GameObject& go = engine.CreateObject("hidden", nullptr, false);
    go.AddComponent<Recorder>("h");
    engine.Frame(0.01f);
    EXPECT_TRUE(journal.empty());
    go.SetActive(true);
    engine.Frame(0.01f);
    EXPECT_EQ(journal.front(), "h.created");
    // Index 1 is h.enabled, so start comes third.
    EXPECT_EQ(journal[2], "h.start");
}

TEST_F(EngineFrame, SceneObjectsDieOnLoadUnlessMarkedToSurvive) {
    GameObject& keep = engine.CreateObject("keep");
    GameObject& drop = engine.CreateObject("drop");
    engine.SurviveSceneLoad(keep);
    Handle<GameObject> k(&keep), d(&drop);
    engine.DestroySceneObjects();
    engine.Frame(0.01f);
    EXPECT_TRUE(k);
    EXPECT_FALSE(d);
}

// Turns off the fixed, normal and late updates for itself. The overrides inherited from Recorder
// remain, but the engine does not call them.
class StartOnly : public Recorder {
public:
    StartOnly() : Recorder("q") { SetFrameSteps(0); }
};

TEST_F(EngineFrame, ComponentThatTakesNoStepsStillStartsAndEnds) {
    GameObject& go = engine.CreateObject("quiet");
    go.AddComponent<StartOnly>();
    // Long enough for one fixed step, so the absence of q.fixed comes from the setting and not
    // from too short a frame.
    engine.Frame(0.02f);
    engine.Destroy(go);
    engine.Frame(0.02f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"q.created", "q.enabled", "q.start", "q.disabled", "q.destroyed"}));
}

TEST_F(EngineFrame, AStoppedClockHoldsTimeStepsAndTimersWhileUpdatesGoOn) {
    GameObject& go = engine.CreateObject("a");
    go.AddComponent<Recorder>("a");
    // Starts at a value no frame produces, so the 0 checked later proves that the timer hook still
    // ran with the clock stopped.
    float seenDelta = -1.0f;
    engine.AddHook(Phase::Timers, 0, [&] { seenDelta = engine.Clock().deltaTime; });
    engine.Frame(0.02f);
    journal.clear();

    engine.SetTimeScale(0.0f);
    for (int i = 0; i < 10; ++i)
        engine.Frame(0.02f);
    EXPECT_FLOAT_EQ(engine.Clock().time, 0.02f);
    EXPECT_EQ(seenDelta, 0.0f);
    // The unscaled time ignores the scale and still reports the real frame length.
    EXPECT_FLOAT_EQ(engine.Clock().unscaledDeltaTime, 0.02f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.fixed"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.update"), 10);

    engine.SetTimeScale(1.0f);
    engine.Frame(0.02f);
    EXPECT_FLOAT_EQ(engine.Clock().time, 0.04f);
    // The ten stopped frames leave nothing behind in the accumulator. Had they counted, 11 steps
    // would have been due here instead of 1.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.fixed"), 1);
}

TEST(EngineFind, FindsByTagTypeAndNameAmongActiveObjects) {
    Engine engine{1};
    GameObject& a = engine.CreateObject("a");
    a.SetTag("Enemy");
    GameObject& b = engine.CreateObject("b", &a.GetTransform());
    b.SetTag("Enemy");
    auto& rec = b.AddComponent<Recorder>("b");
    // Both objects carry the tag, and the one created first is returned.
    EXPECT_EQ(engine.FindWithTag("Enemy"), &a);
    EXPECT_EQ(engine.FindAllWithTag("Enemy").size(), 2u);
    EXPECT_EQ(engine.FindComponent<Recorder>(), &rec);
    EXPECT_EQ(a.GetComponentInChildren<Recorder>(), &rec);
    EXPECT_EQ(engine.Find("b"), &b);
    // Hides b as well, since b is its child. That is why the recorder on b is no longer found
    // unless inactive objects are asked for with true.
    a.SetActive(false);
    EXPECT_EQ(engine.FindWithTag("Enemy"), nullptr);
    EXPECT_EQ(engine.FindComponent<Recorder>(), nullptr);
    EXPECT_EQ(engine.FindComponent<Recorder>(true), &rec);
}

/// Another kind that is also a recorder.
class LoudRecorder final : public Recorder {
public:
    using Recorder::Recorder;
};

TEST(EngineFind, SearchesByTypeInCreationOrderAcrossKindsAndForgetsTheTornDown) {
    Engine engine{1};
    GameObject& first = engine.CreateObject("first");
    auto& loud = first.AddComponent<LoudRecorder>("loud");
    auto& plain = engine.CreateObject("second").AddComponent<Recorder>("plain");
    GameObject& third = engine.CreateObject("third");
    auto& lastLoud = third.AddComponent<LoudRecorder>("lastLoud");
    EXPECT_EQ(engine.FindComponent<Recorder>(), &loud);
    // A search for the base type also finds the derived kind, merged in creation order and not
    // grouped by kind. The search for LoudRecorder leaves out the plain one.
    EXPECT_EQ(engine.FindComponents<Recorder>(), (std::vector<Recorder*>{&loud, &plain, &lastLoud}));
    EXPECT_EQ(engine.FindComponents<LoudRecorder>(), (std::vector<LoudRecorder*>{&loud, &lastLoud}));

    engine.Destroy(first);
    engine.Destroy(third);
    // Attached after its object was destroyed: it goes with the object all the same.
    third.AddComponent<Recorder>("late");
    engine.Frame(0.02f);
    // Passing true would show recorders that were merely hidden, so finding just plain proves the
    // others, the late one included, are gone.
    EXPECT_EQ(engine.FindComponent<Recorder>(true), &plain);
    EXPECT_EQ(engine.FindComponents<Recorder>(true), std::vector<Recorder*>{&plain});
}

} // namespace
} // namespace wb
