/*
 * Plays named clips through a ClipPlayer and checks the hips' pose, the current clip and whether
 * it still plays. The clips come from the same controller format the animator uses, parsed by the
 * fixture and handed over with SetClips before any Play.
 */
#include "platform/anim/ClipPlayer.h"
#include "AnimFixture.h"
#include "support/LogRecorder.h"

namespace wb::test {
namespace {

// Parameters and transitions are the animator's business; a clip player ignores them.
const char* CLIPS = R"({
  "blend": 0.1,
  "parameters": [{"name": "move", "type": "bool", "default": true}],
  "states": [
    {"name": "idle"},
    {"name": "run", "bones": [{"bone": "Hips/LegL", "waves": [{"rotation": [30, 0, 0], "frequency": 1}]}]},
    {"name": "die", "loop": false, "length": 0.5,
     "bones": [{"bone": "Hips", "keys": [{"time": 0}, {"time": 0.5, "rotation": [-90, 0, 0], "ease": "linear"}]}]}
  ],
  "transitions": [{"to": "run", "when": [{"param": "move", "is": true}]}]
})";

class ClipPlayerTest : public AnimFixture {
protected:
    // Goes on the model object, so bone paths such as "Hips/LegL" start at its children.
    ClipPlayer& AddPlayer() {
        ClipPlayer& p = model.AddComponent<ClipPlayer>();
        p.SetClips(Controller(CLIPS));
        return p;
    }
};

TEST_F(ClipPlayerTest, PlaysAClipByNameAndHoldsTheEndOfAOneShot) {
    ClipPlayer& p = AddPlayer();
    Step(2);
    EXPECT_EQ(p.CurrentClip(), "idle") << "the default clip; the file's transitions are not used";

    ASSERT_TRUE(p.Play("die", 0.0f));
    // 0.25 s of the 0.5 s linear key gives half of -90 degrees. The ten frames after that run well
    // past the end.
    Step(5);
    EXPECT_TRUE(p.IsPlaying());
    EXPECT_NEAR(Off(hips.LocalRotation(), math::Euler(-45, 0, 0)), 0.0f, 0.05f);
    Step(10);
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_EQ(p.CurrentClip(), "die");
    EXPECT_NEAR(Off(hips.LocalRotation(), math::Euler(-90, 0, 0)), 0.0f, 0.05f) << "the last pose stays";

    // Run does not touch the hips, so they blend from -90 back to rest. One frame is half of 0.1
    // s, hence -45.
    ASSERT_TRUE(p.Play("run")); // the file's blend of 0.1 s
    Step();
    EXPECT_NEAR(Off(hips.LocalRotation(), math::Euler(-45, 0, 0)), 0.0f, 0.05f)
        << "half way up from the fall";
    Step(20);
    EXPECT_TRUE(p.IsPlaying()) << "a loop plays until another clip";
}

TEST_F(ClipPlayerTest, UnknownClipIsRefusedWithAWarningAndChangesNothing) {
    LogRecorder log;
    ClipPlayer& p = AddPlayer();
    ASSERT_TRUE(p.Play("run"));
    EXPECT_FALSE(p.Play("attack3"));
    // Read without a frame in between, so the accepted Play has already changed the current clip
    // and the refused one has not.
    EXPECT_EQ(p.CurrentClip(), "run");
    EXPECT_EQ(log.Count(log::Level::Warning, "ClipPlayer on \"Model\": no clip \"attack3\" in test.json"), 1);
}

} // namespace
} // namespace wb::test
