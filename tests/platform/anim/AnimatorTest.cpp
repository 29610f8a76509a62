/*
 * Drives one Animator through a small controller text and compares its states, parameters and bone
 * rotations with values worked out from that text's numbers. A test adds the animator, sets
 * parameters or calls Play, steps the engine in frames of 0.05 s, then reads the result. Parameter
 * changes lead to a new state only when a frame runs, so a Step stands between setting one and
 * checking its effect. The parameter "attack" starts at 0 and "move" at false, which keeps idle in
 * place until a test changes them.
 */
#include "AnimFixture.h"
#include "platform/render/Camera.h"
#include "support/LogRecorder.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace wb::test {
namespace {

// Static poses (no waves) wherever a test reads exact angles.
const char* ZOMBIE = R"({
  "blend": 0.2,
  "parameters": [
    {"name": "move", "type": "bool"},
    {"name": "attack", "type": "int"},
    {"name": "hit", "type": "trigger"},
    {"name": "angry", "type": "bool", "default": true}
  ],
  "layers": [{
    "name": "Base", "defaultState": "idle",
    "states": [
      {"name": "idle"},
      {"name": "move", "length": 1.0, "bones": [
        {"bone": "Hips/LegL", "waves": [{"rotation": [30, 0, 0], "frequency": 1}]},
        {"bone": "Hips/LegR", "waves": [{"rotation": [30, 0, 0], "frequency": 1, "phase": 0.5}]}]},
      {"name": "attack", "loop": false, "length": 0.5, "bones": [
        {"bone": "Hips/Torso/ArmR", "keys": [{"time": 0}, {"time": 0.5, "rotation": [-90, 0, 0], "ease": "linear"}]},
        {"bone": "Hips/Torso", "rotation": [10, 0, 0]}]},
      {"name": "lean", "bones": [{"bone": "Hips", "rotation": [40, 0, 0], "position": [0, -0.4, 0]}]},
      {"name": "die", "loop": false, "final": true, "bones": [{"bone": "Hips", "rotation": [-90, 0, 0]}]}
    ],
    "transitions": [
      {"from": "*", "to": "attack", "when": [{"param": "attack", "greater": 0}], "blend": 0},
      {"from": "attack", "to": "idle", "exitTime": 1, "when": [{"param": "attack", "equals": 0}]},
      {"from": ["idle", "lean"], "to": "move", "when": [{"param": "move", "is": true}]},
      {"from": "move", "to": "idle", "when": [{"param": "move", "is": false}]},
      {"to": "lean", "when": [{"param": "hit"}], "blend": 0}
    ]
  }]
})";

class AnimatorTest : public AnimFixture {
protected:
    // Base class members are built first, so the torso already exists when this bone is hung under
    // it. The attack state's path "Hips/Torso/ArmR" needs it.
    Transform& armR = Bone("ArmR", torso);
};

TEST_F(AnimatorTest, ParametersReadBackWhatWasSetAndIgnoreUnknownNamesAndWrongTypes) {
    LogRecorder log;
    Animator& a = AddAnimator(ZOMBIE);
    EXPECT_FALSE(a.GetBool("move"));
    EXPECT_TRUE(a.GetBool("angry")) << "defaults come from the file";
    a.SetBool("move", true);
    a.SetInteger("attack", 2);
    EXPECT_TRUE(a.GetBool("move"));
    EXPECT_EQ(a.GetInteger("attack"), 2);

    // The warnings counted below depend on the exact parameter name and type, and the bool must
    // keep the true it was given above.
    a.SetInteger("move", 0); // wrong type: ignored
    EXPECT_TRUE(a.GetBool("move"));
    a.SetBool("fly", true);
    a.SetBool("fly", true);
    EXPECT_FALSE(a.GetBool("fly"));
    // Two writes and one read of "fly" have happened by now, and together they may leave only a
    // single line in the log.
    EXPECT_EQ(log.Count(log::Level::Warning, "Animator: no bool parameter \"fly\" in test.json"), 1)
        << "one warning per controller and name, not one per call";
    EXPECT_EQ(log.Count(log::Level::Warning, "Animator: no int parameter \"move\" in test.json"), 1);
}

TEST_F(AnimatorTest, TriggerFiresOneTransitionAndIsConsumed) {
    Animator& a = AddAnimator(ZOMBIE);
    a.SetTrigger("hit");
    EXPECT_TRUE(a.GetBool("hit"));
    Step();
    EXPECT_EQ(a.CurrentState(), "lean");
    EXPECT_FALSE(a.GetBool("hit")) << "taking the transition uses the trigger up";

    // Leaves lean by hand, because a second firing of the same trigger could not be told from
    // simply staying there.
    ASSERT_TRUE(a.Play("idle"));
    Step(3);
    EXPECT_EQ(a.CurrentState(), "idle") << "a used trigger does not fire again";

    // Set and reset fall between two frames, so no transition check ever sees the trigger raised.
    a.SetTrigger("hit");
    a.ResetTrigger("hit");
    Step();
    EXPECT_EQ(a.CurrentState(), "idle");
}

TEST_F(AnimatorTest, TransitionsFollowTheParameters) {
    Animator& a = AddAnimator(ZOMBIE);
    Step();
    EXPECT_EQ(a.CurrentState(), "idle");

    a.SetBool("move", true);
    Step();
    EXPECT_EQ(a.CurrentState(), "move");

    a.SetInteger("attack", 1);
    Step();
    EXPECT_EQ(a.CurrentState(), "attack") << "from any state";

    // Both parameters are cleared: with "move" still true, the idle state reached after the swing
    // would pass straight on to move.
    a.SetInteger("attack", 0);
    a.SetBool("move", false);
    // Two frames bring the swing to about 0.1 s of its 0.5 s, and the ten that follow carry it
    // past the end, where the exit time lets it go.
    Step(2);
    EXPECT_EQ(a.CurrentState(), "attack") << "the swing finishes before it leaves (exit time 1 of 0.5 s)";
    Step(10);
    EXPECT_EQ(a.CurrentState(), "idle");

    ASSERT_TRUE(a.Play("die"));
    // Either of these would start a transition from an ordinary state, one through "from": "*" and
    // one through the transition that names no source state.
    a.SetInteger("attack", 1);
    a.SetTrigger("hit");
    Step(3);
    EXPECT_EQ(a.CurrentState(), "die") << "nothing leaves a final state";
    // The trigger is still raised because only a transition that is taken uses it up.
    EXPECT_TRUE(a.GetBool("hit"));
}

TEST_F(AnimatorTest, PlayStartsANamedStateFromItsStart) {
    LogRecorder log;
    Animator& a = AddAnimator(ZOMBIE);
    ASSERT_TRUE(a.Play("attack", 0.0f));
    // Five frames of 0.05 s make 0.25 s, half of the 0.5 s length. Going on past the end would let
    // the exit to idle fire, as "attack" is 0.
    Step(5);
    EXPECT_EQ(a.CurrentState(), "attack");
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.5f);
    // Halfway through the linear key: -45 degrees on the arm, whose rest pose is identity.
    EXPECT_NEAR(Off(armR.LocalRotation(), math::Euler(-45, 0, 0)), 0.0f, 0.05f);

    ASSERT_TRUE(a.Play("attack", 0.0f));
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.0f) << "playing the current state restarts it";

    // A refused Play returns false and leaves the running state as it was.
    EXPECT_FALSE(a.Play("fly"));
    EXPECT_EQ(a.CurrentState(), "attack");
    EXPECT_EQ(log.Count(log::Level::Warning, "Animator on \"Model\": no state \"fly\" in test.json"), 1);
}

TEST_F(AnimatorTest, BlendMovesFromTheShownPoseToTheNewStateOverTheBlendTime) {
    Animator& a = AddAnimator(ZOMBIE);
    Step();
    ASSERT_TRUE(a.Play("lean", 0.2f));
    // Lean turns the hips by 40 degrees and lowers them by 0.4. Halfway through the blend from
    // rest that gives 20 degrees and -0.2.
    Step(2); // 0.1 s of 0.2 s
    EXPECT_TRUE(a.IsInTransition());
    EXPECT_NEAR(Off(hips.LocalRotation(), math::Euler(20, 0, 0)), 0.0f, 0.05f);
    EXPECT_NEAR(hips.LocalPosition().y, -0.2f, 1e-5f);

    // Five frames in total make 0.25 s, past the end of the 0.2 s blend, so the full 40 degrees
    // must show.
    Step(3);
    EXPECT_FALSE(a.IsInTransition());
    EXPECT_NEAR(Off(hips.LocalRotation(), math::Euler(40, 0, 0)), 0.0f, 0.05f);

    // Interrupting a blend starts the next one from what is on screen, with no jump.
    ASSERT_TRUE(a.Play("idle", 0.2f));
    // Two frames back towards rest leave the hips at 20 degrees, which is neither state's own pose
    // and so shows where the next blend starts.
    Step(2);
    ASSERT_TRUE(a.Play("lean", 0.2f));
    // Read before any further frame: Play itself must not move the bone.
    const glm::quat before = hips.LocalRotation();
    EXPECT_NEAR(Off(before, math::Euler(20, 0, 0)), 0.0f, 0.05f);
    // One frame is 0.05 of 0.2 s, a quarter of the way: 20 + 0.25 * (40 - 20) = 25. Starting from
    // idle's own pose would give 10 instead.
    Step();
    EXPECT_NEAR(Off(hips.LocalRotation(), math::Euler(25, 0, 0)), 0.0f, 0.05f) << "a quarter of 20 → 40";
}

TEST_F(AnimatorTest, PosesAreRelativeToEachBonesRestPose) {
    // The offset and turn are in place before the animator is added, so they count as the bone's
    // rest pose.
    legL.SetLocalPosition({0.1f, -0.1f, 0.0f});
    legL.SetLocalRotation(math::Euler(0, 0, 15));
    Animator& a = AddAnimator(ZOMBIE);
    a.SetBool("move", true);
    Step(5); // 0.25 s into a 1 Hz wave, past the 0.2 s blend: the left leg at +30, the right at -30
    ASSERT_EQ(a.CurrentState(), "move");
    // The rest rotation stands on the left of the product, so the wave turns the leg in its own
    // rest frame. Swapping the factors gives another rotation.
    EXPECT_NEAR(Off(legL.LocalRotation(), math::Euler(0, 0, 15) * math::Euler(30, 0, 0)), 0.0f, 0.05f);
    // Phase 0.5 puts the right leg half a cycle on: sin(2π * (0.25 + 0.5)) is -1, hence -30.
    EXPECT_NEAR(Off(legR.LocalRotation(), math::Euler(-30, 0, 0)), 0.0f, 0.05f);
    // The move state gives this bone no position, so the rest position must come through
    // unchanged.
    EXPECT_NEAR(legL.LocalPosition().x, 0.1f, 1e-6f);
    EXPECT_NEAR(legL.LocalPosition().y, -0.1f, 1e-6f);
}

TEST_F(AnimatorTest, MissingBonesAreSkippedAndTheRestStillMoves) {
    // The armR reference must not be read after this. The frame that follows runs before the
    // animator is added, so it starts on a skeleton without that arm.
    engine.Destroy(armR.Owner());
    Step();
    Animator& a = AddAnimator(ZOMBIE);
    ASSERT_TRUE(a.Play("attack", 0.0f));
    Step(5);
    EXPECT_EQ(a.CurrentState(), "attack");
    // The torso belongs to the same state as the lost arm and still gets its fixed 10 degrees.
    EXPECT_NEAR(Off(torso.LocalRotation(), math::Euler(10, 0, 0)), 0.0f, 0.05f);
}

TEST_F(AnimatorTest, SwappedControllerKeepsSharedParametersAndStateAndBlendsAcross) {
    Animator& a = AddAnimator(ZOMBIE);
    a.Play("lean", 0.0f);
    a.SetBool("move", true);
    a.SetInteger("attack", 0);
    Step(); // lean → move starts (0.2 s blend)
    // With the frame before, this makes 0.3 s, so the 0.2 s blend is over and a later
    // IsInTransition can only come from the swap.
    Step(5);
    ASSERT_EQ(a.CurrentState(), "move");

    // "move" exists in both controllers as a bool and as a state, while "attack" changes from int
    // to bool. "stand" comes first in the new list, yet the shared state name wins.
    a.SetController(Controller(R"({
      "blend": 0.1,
      "parameters": [{"name": "move", "type": "bool"}, {"name": "attack", "type": "bool", "default": true}],
      "states": [{"name": "stand"},
                 {"name": "move", "bones": [{"bone": "Hips/LegL", "rotation": [0, 0, 20]}]}]
    })"));
    EXPECT_TRUE(a.GetBool("move"));
    EXPECT_TRUE(a.GetBool("attack")) << "a parameter whose type changed starts from its default";
    EXPECT_EQ(a.CurrentState(), "move");
    Step();
    EXPECT_TRUE(a.IsInTransition()) << "the old pose blends into the new controller's";
    // Three frames make 0.15 s, past the new controller's blend of 0.1 s.
    Step(2);
    EXPECT_NEAR(Off(legL.LocalRotation(), math::Euler(0, 0, 20)), 0.0f, 0.05f);
    EXPECT_NEAR(Off(hips.LocalRotation(), glm::quat(1, 0, 0, 0)), 0.0f, 0.05f)
        << "bones the new one leaves go to rest";
}

TEST_F(AnimatorTest, OffEveryCameraItPlaysOnWithoutTouchingTheBonesAndPosesThemWhenSeenAgain) {
    GameObject& eye = engine.CreateObject("Camera");
    eye.AddComponent<Camera>();                            // at the origin, looking along +z
    root.GetTransform().SetPosition({0.0f, 0.0f, -40.0f}); // behind it
    Animator& a = AddAnimator(ZOMBIE);
    ASSERT_TRUE(a.Play("attack", 0.0f));
    Step(5);
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.5f) << "the clock runs";
    EXPECT_NEAR(Off(armR.LocalRotation(), glm::quat(1, 0, 0, 0)), 0.0f, 1e-4f) << "the bones are left alone";

    // The sixth frame brings the clock to 0.3 s of 0.5 s, so the arm jumps straight to 0.6 * -90 =
    // -54 instead of resuming from where the bones stood.
    root.GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
    Step(1);
    EXPECT_NEAR(Off(armR.LocalRotation(), math::Euler(-54, 0, 0)), 0.0f, 0.05f) << "six tenths of -90";
}

TEST_F(AnimatorTest, ALoopWhoseWavesNeedTwoLengthsToComeRoundRunsOnWithoutAJump) {
    // At 0.5 Hz the wave needs 2 s for a cycle while the state is 1 s long. Phase 0.25 turns the
    // sine into a cosine, so the angle is 20 * cos(π * t).
    AddAnimator(R"({"layers": [{"name": "Base", "states": [{"name": "sway", "length": 1.0, "bones": [
        {"bone": "Hips", "waves": [{"rotation": [20, 0, 0], "frequency": 0.5, "phase": 0.25}]}]}]}]})");
    Step(1);
    EXPECT_NEAR(Off(hips.LocalRotation(), math::Euler(20.0f * std::cos(glm::pi<float>() * 0.05f), 0, 0)),
                0.0f, 0.05f);
    // cos(π * 1.05) is -cos(π * 0.05), so about -19.8 degrees is due. Wrapping the time at one
    // length would show +19.8 again.
    Step(20); // t = 1.05 s: past one length, half a cycle on
    EXPECT_NEAR(Off(hips.LocalRotation(), math::Euler(-20.0f * std::cos(glm::pi<float>() * 0.05f), 0, 0)),
                0.0f, 0.05f);
}

} // namespace
} // namespace wb::test
