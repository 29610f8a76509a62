/*
 * Checks how a Sequence lays tweens, pauses and callbacks on one timeline and how a TweenManager
 * plays it. A test builds the sequence, moves it into Play and then advances time by hand with
 * Tick, so the state at each moment can be computed exactly. The popup fixture applies the same
 * steps to overlapping tweens with different delays and curves, and checks the moments where one
 * of them starts, peaks or ends.
 */
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wb::tween {
namespace {

using ::testing::ElementsAre;

// Its tweens capture this object's address, so it must stay in place for as long as one of them
// plays.
struct Value {
    float v = 0.0f;
    Tween To(float end, TweenSettings settings) {
        return Tween::To([this] { return v; }, [this](float x) { v = x; }, end, std::move(settings));
    }
};

TEST(Sequence, InsertPlacesATweenAtItsTimeAndAppendFollowsTheLatestEnd) {
    TweenManager manager;
    Value a, b, c;
    std::vector<std::string> calls;
    Sequence seq;
    // The first tween fills 0 to 1.0 s and the inserted one also ends at 1.0. The interval then
    // reaches 1.5, where the callback sits, and the last tween runs from there to 2.0.
    seq.Append(a.To(1.0f, {.duration = 1.0f}))
        .Insert(0.25f, b.To(1.0f, {.duration = 0.5f, .delay = 0.25f})) // moves from 0.5 to 1.0
        .AppendInterval(0.5f)
        .AppendCallback([&] { calls.push_back("after interval"); })
        .Append(c.To(1.0f, {.duration = 0.5f}))
        .InsertCallback(0.0f, [&] { calls.push_back("start"); })
        .OnComplete([&] { calls.push_back("complete"); });
    // Read before Play, since the sequence is moved away there.
    EXPECT_FLOAT_EQ(seq.Duration(), 2.0f);

    manager.Play(std::move(seq));
    manager.Tick(0.5f);
    EXPECT_FLOAT_EQ(a.v, 0.5f);
    EXPECT_FLOAT_EQ(b.v, 0.0f);
    manager.Tick(0.25f);
    EXPECT_FLOAT_EQ(b.v, 0.5f);
    EXPECT_THAT(calls, ElementsAre("start"));
    // Brings the time to exactly 1.5 s, where the callback is due and the third tween has only
    // just begun.
    manager.Tick(0.75f);
    EXPECT_EQ(c.v, 0.0f) << "the interval holds it back until 1.5 s";
    EXPECT_THAT(calls, ElementsAre("start", "after interval"));
    manager.Tick(0.25f);
    EXPECT_FLOAT_EQ(c.v, 0.5f);
    manager.Tick(0.25f);
    EXPECT_EQ(c.v, 1.0f);
    EXPECT_THAT(calls, ElementsAre("start", "after interval", "complete"));
}

TEST(Sequence, FrameJumpingOverEverythingRunsPartsInTimeOrder) {
    TweenManager manager;
    std::vector<int> order;
    Sequence seq;
    seq.InsertCallback(0.75f, [&] { order.push_back(3); })
        .InsertCallback(0.25f, [&] { order.push_back(1); })
        .InsertCallback(0.5f, [&] { order.push_back(2); })
        .OnComplete([&] { order.push_back(4); });
    manager.Play(std::move(seq));
    // One step far past the end: the callbacks run by their times, not in the order they were
    // added, and completion comes last.
    manager.Tick(10.0f);
    EXPECT_THAT(order, ElementsAre(1, 2, 3, 4));
}

/// The window animation of a closable popup: slide and fade in, slide and fade out.
struct PopupAnimation : ::testing::Test {
    static constexpr float D = 0.6f;
    static constexpr float BOTTOM_Y = -2800.0f;
    TweenManager manager;
    Value bodyY, bodyAlpha, backgroundAlpha;
    bool interactable = false;
    int closed = 0;
    float time = 0.0f;

    // With D = 0.6 the background fades from 0 to 0.3 s, the body fades from 0.12 to 0.42 s and
    // the slide takes the full 0.6 s. The slide ends last, so it decides when the popup becomes
    // interactable.
    void Open() {
        bodyY.v = BOTTOM_Y;
        bodyAlpha.v = backgroundAlpha.v = 0.0f;
        interactable = false;
        Sequence seq;
        seq.Insert(0.0f, backgroundAlpha.To(1.0f, {.duration = 0.5f * D, .ease = Ease::OutSine}))
            .Insert(0.0f,
                    bodyAlpha.To(1.0f, {.duration = 0.5f * D, .delay = 0.2f * D, .ease = Ease::OutSine}))
            .Insert(0.0f, bodyY.To(0.0f, {.duration = D, .ease = Ease::OutBack, .overshoot = 1.0f}))
            .OnComplete([this] { interactable = true; });
        manager.Play(std::move(seq));
    }
    // The body fades from 0.12 s and the background from 0.3 s, and both end with the slide at 0.6
    // s.
    void Close() {
        interactable = false;
        Sequence seq;
        seq.Insert(0.0f, bodyY.To(BOTTOM_Y, {.duration = D, .ease = Ease::InBack, .overshoot = 1.0f}))
            .Insert(0.0f,
                    backgroundAlpha.To(0.0f, {.duration = 0.5f * D, .delay = 0.5f * D, .ease = Ease::InSine}))
            .Insert(0.0f, bodyAlpha.To(0.0f, {.duration = 0.8f * D, .delay = 0.2f * D, .ease = Ease::InSine}))
            .OnComplete([this] { ++closed; });
        manager.Play(std::move(seq));
    }
    /// Advances to `until` seconds after the animation started.
    void At(float until) {
        // Ticks by the difference from the last call, so `until` must not go backwards within one
        // animation.
        manager.Tick(until - time);
        time = until;
    }
};

TEST_F(PopupAnimation, OpeningFadesTheBackgroundFirstAndSlidesTheBodyWithASmallOvershoot) {
    Open();
    At(0.1f);
    EXPECT_NEAR(backgroundAlpha.v, 0.5f, 1e-4f) << "out-sine at a third of 0.3 s";
    EXPECT_EQ(bodyAlpha.v, 0.0f) << "waits 0.12 s";
    At(0.3f);
    EXPECT_EQ(backgroundAlpha.v, 1.0f);
    EXPECT_NEAR(bodyY.v, 0.0f, 0.5f) << "overshoot 1.0 reaches the end half way";
    At(0.4f);
    // The peak is at two thirds of 0.6 s. The body is then 2800 / 27, about 103.7, above its
    // resting place at 0.
    EXPECT_NEAR(bodyY.v, 2800.0f * 0.037037f, 0.5f) << "its peak, 3.7 % past the end";
    At(0.42f);
    EXPECT_EQ(bodyAlpha.v, 1.0f);
    EXPECT_FALSE(interactable);
    At(0.59f);
    EXPECT_FALSE(interactable);
    At(0.6f);
    EXPECT_EQ(bodyY.v, 0.0f);
    EXPECT_TRUE(interactable);
}

TEST_F(PopupAnimation, ClosingFadesTheBackgroundFromHalfTimeAndEndsAtTheBottom) {
    Open();
    At(1.0f);
    // The closing animation counts from its own start; without this reset the next step would be
    // negative.
    time = 0.0f;
    Close();
    EXPECT_FALSE(interactable);
    At(0.2f);
    // A third of the way in, the curve is at -1/27, and times the distance of -2800 that gives
    // +103.7.
    EXPECT_NEAR(bodyY.v, 2800.0f * 0.037037f, 0.5f) << "in-back first lifts the body 3.7 % of the way";
    At(0.29f);
    EXPECT_EQ(backgroundAlpha.v, 1.0f);
    At(0.31f);
    EXPECT_LT(backgroundAlpha.v, 1.0f);
    At(0.59f);
    EXPECT_EQ(closed, 0);
    EXPECT_GT(bodyAlpha.v, 0.0f);
    At(0.6f);
    EXPECT_EQ(bodyY.v, BOTTOM_Y);
    EXPECT_EQ(backgroundAlpha.v, 0.0f);
    EXPECT_EQ(bodyAlpha.v, 0.0f);
    EXPECT_EQ(closed, 1);
    At(1.0f);
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace wb::tween
