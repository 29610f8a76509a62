/*
 * Checks the scale, fade and shake effects at exact moments. A test puts a component on an object,
 * triggers it, advances the fixture's engine by frames of 1/16 s and compares the transform, the
 * alpha or a callback count with a value worked out by hand. Time passes only in Frames, so what a
 * call does at once can be told from what it does over time. One derived fixture adds a hidden
 * window ready to fade, the other runs the button test with and without the return to full size.
 */
#include "EffectsFixture.h"
#include "platform/core/MathUtil.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "toolkit/effects/ButtonPressScaleAnimation.h"
#include "toolkit/effects/PulsationEffect.h"
#include "toolkit/effects/ScaleAnimator.h"
#include "toolkit/effects/ShowHideCanvasGroup.h"
#include "toolkit/effects/VibrationEffect.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace {

using Animators = EffectsFixture;

TEST_F(Animators, TwoPulsesPeakAtATenthAndEndOnTheStartingScale) {
    auto& effect = Place<PulsationEffect>();
    // A scale of 2 rather than 1 shows that the pulse multiplies the object's own scale: the
    // expected peak is about 2.185, where adding to the scale would give about 2.092.
    effect.GetTransform().SetLocalScale(glm::vec3(2.0f));
    Frames(1);
    // Each frame of 1/16 s moves the pulse on by 3/16 of its length.
    effect.Pulsate(2, 1.0f);
    float peak = 0.0f;
    int frames = 0;
    // The cap of 100 frames turns a pulse that does not end into a failed frame count instead of a
    // hanging test.
    while (effect.IsPulsating() && frames < 100) {
        Frames(1);
        ++frames;
        peak = std::max(peak, effect.GetTransform().LocalScale().x);
    }
    // Two pulses of a third of a second: six frames each (t reaches 18/16).
    EXPECT_EQ(frames, 12);
    EXPECT_EQ(effect.GetTransform().LocalScale(), glm::vec3(2.0f));
    // The frames write t = 0, 3/16, 6/16...; the highest of sin(2πt) among them is at 3/16.
    EXPECT_FLOAT_EQ(peak, 2.0f * (1.0f + 0.1f * std::sin(glm::two_pi<float>() * 3.0f / 16.0f)));
}

TEST_F(Animators, PulsatingAgainRestartsFromTheRestoredScale) {
    auto& effect = Place<PulsationEffect>();
    Frames(1);
    effect.Pulsate(-1, 1.0f);
    Frames(2); // part-way up a pulse
    ASSERT_GT(effect.GetTransform().LocalScale().x, 1.0f);
    // Called in mid-pulse, with the scale above 1. Taking that scale as the new base would leave
    // the object larger after a restart, so initScale must still read 1.
    effect.Pulsate(-1, 1.0f);
    EXPECT_EQ(effect.initScale, glm::vec3(1.0f));
    // 50 frames are 3.125 s, more than eight pulses at six frames each.
    Frames(50);
    EXPECT_TRUE(effect.IsPulsating()) << "-1 pulses until stopped";
    effect.PulsateStop();
    EXPECT_EQ(effect.GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_FALSE(effect.IsPulsating());
}

TEST_F(Animators, AutomaticPulsationWaitsItsTimeWhenShown) {
    // Created inactive so that autoStart and its delay are set before the object is first shown.
    wb::GameObject& object = engine.CreateObject("button", nullptr, false);
    auto& effect = object.AddComponent<PulsationEffect>();
    effect.autoStart = true;
    effect.autoStartAfterTime = 0.5f;
    object.SetActive(true);
    // 0.5 s is eight frames. The checks stand at seven (0.4375 s) and nine (0.5625 s), which
    // leaves the boundary frame itself open.
    Frames(7);
    EXPECT_FALSE(effect.IsPulsating());
    Frames(2);
    EXPECT_TRUE(effect.IsPulsating());
}

TEST_F(Animators, ScaleAnimatorStartsSmallWaitsThenGrowsLinearly) {
    auto& animator = engine.CreateObject("popup").AddComponent<ScaleAnimator>();
    // The arguments are the wait, the final scale and the growing time: eight idle frames, then
    // sixteen that add 0.125 each.
    animator.Setup(0.5f, glm::vec3(2.0f), 1.0f);
    EXPECT_EQ(animator.GetTransform().LocalScale(), glm::vec3(0.0f)) << "the initial scale on creation";
    Frames(8);
    EXPECT_EQ(animator.GetTransform().LocalScale(), glm::vec3(0.0f)) << "still waiting";
    std::vector<float> steps;
    float last = 0.0f;
    for (int i = 0; i < 16; ++i) {
        Frames(1);
        steps.push_back(animator.GetTransform().LocalScale().x - last);
        last = animator.GetTransform().LocalScale().x;
    }
    for (float step : steps)
        EXPECT_NEAR(step, 2.0f * FRAME, 1e-5f) << "a linear change of 2 over 1 s";
    // Frames past the end show that the scale settles on exactly 2 and does not overshoot.
    Frames(4);
    EXPECT_EQ(animator.GetTransform().LocalScale(), glm::vec3(2.0f));
}

class CanvasGroupFade : public EffectsFixture {
protected:
    CanvasGroupFade() {
        group.alpha = 0.0f;
        object.SetActive(false);
        Frames(1);
    }
    // Initialised in this order, before the constructor body runs: the components need the object,
    // and the object needs the base class's engine.
    wb::GameObject& object = engine.CreateObject("window");
    wb::CanvasGroup& group = object.AddComponent<wb::CanvasGroup>();
    ShowHideCanvasGroup& fader = object.AddComponent<ShowHideCanvasGroup>();
    int overs = 0;
};

TEST_F(CanvasGroupFade, ShowFadesInLinearlyAndHideFadesOutThenHides) {
    fader.Show(0.5f, [this] { ++overs; });
    EXPECT_TRUE(object.ActiveSelf()) << "shown before the fade";
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(group.alpha, 0.5f) << "four frames of 1/16 s into 0.5 s";
    Frames(3);
    EXPECT_EQ(overs, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
    EXPECT_EQ(overs, 1);

    // Hide runs the same line downwards: after six of its eight frames alpha is 1 - 0.375 / 0.5 =
    // 0.25.
    fader.Hide(0.5f, [this] { ++overs; });
    Frames(6);
    EXPECT_FLOAT_EQ(group.alpha, 0.25f);
    EXPECT_TRUE(object.ActiveSelf()) << "shown while it fades";
    Frames(2);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(overs, 2);
}

TEST_F(CanvasGroupFade, ANewFadeTakesOverFromTheOneRunning) {
    fader.Show(0.5f, [this] { ++overs; });
    Frames(2);
    // The callbacks add 1 and 10 so that the sum names the caller: 10 is the newer fade alone, 11
    // would be both. Ten frames cover the four of this fade and the six the first had left.
    fader.Hide(0.25f, [this] { overs += 10; });
    Frames(10);
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(overs, 10) << "only the newer fade calls back";
}

TEST_F(CanvasGroupFade, AFadeOfNoTimeShowsOrHidesAtOnceWithoutTouchingTheAlpha) {
    // 0.3 is neither end of a fade, so a write of 0 or 1 would show.
    group.alpha = 0.3f;
    fader.Show(0.0f, [this] { ++overs; });
    EXPECT_TRUE(object.ActiveSelf());
    fader.Hide(0.0f, [this] { ++overs; });
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_FLOAT_EQ(group.alpha, 0.3f);
    EXPECT_EQ(overs, 2);
}

TEST_F(EffectsFixture, FadeWithoutACanvasGroupCallsBackAtOnceAndLeavesTheObject) {
    auto& fader = Place<ShowHideCanvasGroup>();
    int overs = 0;
    // With nothing to fade, the callback still has to come within the call, or a caller waiting
    // for it would be left hanging.
    fader.Hide(0.5f, [&] { ++overs; });
    EXPECT_EQ(overs, 1);
    Frames(10);
    EXPECT_TRUE(fader.Owner().ActiveSelf());
}

TEST_F(EffectsFixture, VibrationRocksAboutZThenRemovesItself) {
    auto& shaker = Place<VibrationEffect>();
    shaker.GetTransform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    Frames(1);
    int overs = 0;
    shaker.Vibrate(2, 1.0f, [&] { ++overs; });
    // Taken while the component exists, because shaker must not be used once the effect has
    // removed itself.
    const wb::LifeWatch life = shaker.Watch();
    // t grows by 3/16 a frame up to 0.6: writes at t = 0, 3/16, 6/16 and 9/16.
    const float expected[] = {0.0f, 15.0f * std::sin(0.75f * glm::pi<float>()), -15.0f,
                              15.0f * std::sin(2.25f * glm::pi<float>())};
    // Each round reads first and steps afterwards, so the first value is the one in place right
    // after Vibrate. The step of the fourth round takes t to 12/16, past 0.6, which ends the
    // shake.
    for (float roll : expected) {
        const glm::vec3 e = shaker.GetTransform().LocalEulerAngles();
        // DeltaAngle gives the signed turn from 0, so a roll of -15 matches even if the angle
        // reads as 345.
        EXPECT_NEAR(wb::math::DeltaAngle(0.0f, e.z), roll, 1e-3f);
        EXPECT_NEAR(e.y, 30.0f, 1e-3f);
        Frames(1);
    }
    EXPECT_EQ(overs, 1);
    EXPECT_FALSE(life.Alive()) << "removed after one shake";
}

struct PressCase {
    bool returnToBackSize;
    // Expected eight frames after the click, when the squeeze and any return are over.
    float scaleAfterHalfSecond;
};

class ButtonPress : public EffectsFixture, public ::testing::WithParamInterface<PressCase> {};

TEST_P(ButtonPress, AClickSqueezesTheButtonAndItSpringsBackWhenAsked) {
    wb::GameObject& object = engine.CreateObject("button");
    auto& button = object.AddComponent<wb::Button>();
    auto& press = object.AddComponent<ButtonPressScaleAnimation>();
    press.returnToBackSize = GetParam().returnToBackSize;
    Frames(1);
    button.Click();
    Frames(3); // 0.19 s of the 0.2 s squeeze
    // The squeeze is 1/80 s from its end here, so the tolerance leaves room for the small
    // remainder.
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 0.95f, 0.005f);
    Frames(5);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, GetParam().scaleAfterHalfSecond);

    // Hidden squeezed and shown again: full size.
    button.Click();
    Frames(2);
    // Two frames in, the squeeze is still running. Hiding and showing must give back full size
    // with no frame in between, whether or not returnToBackSize is set.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(1.0f));
}

INSTANTIATE_TEST_SUITE_P(ReturnToBackSize, ButtonPress,
                         ::testing::Values(PressCase{true, 1.0f}, PressCase{false, 0.95f}));

} // namespace
