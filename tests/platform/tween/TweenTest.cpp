/*
 * Checks the life of a tween in a TweenManager: when it reads its start, how it ends, and what a
 * kill, a dead owner or a callback does to it. Play returns a handle, Tick moves time on, and the
 * handle serves to ask about the tween or kill it. Probe counts reads and writes, so a test can
 * tell a tween that left its value alone from one that wrote the same value again. Several tests
 * act from inside a callback, while Tick is still running.
 */
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

namespace wb::tween {
namespace {

/// A tweened value that counts how often it is read and written.
struct Probe {
    float value = 0.0f;
    int reads = 0;
    int writes = 0;

    Tween To(float end, TweenSettings settings) {
        auto get = [this] {
            ++reads;
            return value;
        };
        auto set = [this](float v) {
            ++writes;
            value = v;
        };
        return Tween::To(get, set, end, std::move(settings));
    }
};

struct Tweens : ::testing::Test {
    TweenManager manager;
    Probe probe;
    // Some tests add 1 for a tween and 10 for its sequence, so a total of 11 means that each
    // completed once.
    int completions = 0;
};

TEST_F(Tweens, DelayedTweenReadsItsStartWhenTheDelayEndsAndEasesToTheEnd) {
    const TweenHandle h =
        manager.Play(probe.To(10.0f, {.duration = 1.0f, .delay = 0.5f, .ease = Ease::OutQuad}));
    manager.Tick(0.25f);
    EXPECT_EQ(probe.writes, 0) << "nothing is touched during the delay";
    probe.value = 2.0f; // changed by someone else before the tween begins
    // This step reaches 1.0 s and crosses the end of the delay; the 0.5 s left over already counts
    // as half of the tween. From 2 to 10 the distance is 8, and out-quad has covered 0.75 of it.
    manager.Tick(0.75f);
    EXPECT_EQ(probe.reads, 1);
    EXPECT_FLOAT_EQ(probe.value, 2.0f + 8.0f * 0.75f) << "out-quad at half time, from the value at the start";
    EXPECT_TRUE(manager.IsPlaying(h));
}

TEST_F(Tweens, CompletionRunsOnceAndLeavesTheExactEndValue) {
    const TweenHandle h = manager.Play(
        probe.To(-2800.0f, {.duration = 0.6f, .ease = Ease::InBack, .overshoot = 1.0f, .onComplete = [this] {
                                ++completions;
                            }}));
    for (int i = 0; i < 7; ++i)
        manager.Tick(0.1f); // passes the end between two frames
    manager.Tick(5.0f);
    // Compares exactly: the last write must be the end value itself, not an interpolation with a
    // rounding error.
    EXPECT_EQ(probe.value, -2800.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(manager.IsPlaying(h));
    EXPECT_EQ(manager.PlayingCount(), 0u);
}

TEST_F(Tweens, VectorTweenMovesEveryComponent) {
    glm::vec2 pos(0.0f, -100.0f);
    manager.Play(Tween::To([&] { return pos; }, [&](const glm::vec2& p) { pos = p; }, glm::vec2(40.0f, 0.0f),
                           {.duration = 2.0f}));
    // A quarter of 2 s, so with the default linear ease each component has covered a quarter of
    // its own distance.
    manager.Tick(0.5f);
    EXPECT_FLOAT_EQ(pos.x, 10.0f);
    EXPECT_FLOAT_EQ(pos.y, -75.0f);
}

TEST_F(Tweens, KillWithoutCompletingFreezesTheValueAndSkipsTheCallback) {
    const TweenHandle h =
        manager.Play(probe.To(1.0f, {.duration = 1.0f, .onComplete = [this] { ++completions; }}));
    manager.Tick(0.5f);
    manager.Kill(h);
    manager.Kill(h); // a second kill does nothing
    manager.Tick(1.0f);
    EXPECT_FLOAT_EQ(probe.value, 0.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(manager.IsPlaying(h));
}

TEST_F(Tweens, KillWithCompletingJumpsToTheEndAndCompletesOnce) {
    Probe other;
    Sequence seq;
    // The sequence places this tween from 0 to 1 s and the other from 1 to 2 s, so the kill at
    // 0.25 s finds one half-done part and one not yet begun.
    seq.Insert(0.0f, probe.To(1.0f, {.duration = 1.0f, .onComplete = [this] { ++completions; }}))
        .Append(other.To(5.0f, {.duration = 1.0f}))
        .OnComplete([this] { completions += 10; });
    const TweenHandle h = manager.Play(std::move(seq));
    manager.Tick(0.25f);
    manager.Kill(h, true);
    manager.Tick(1.0f);
    EXPECT_EQ(probe.value, 1.0f);
    EXPECT_EQ(other.value, 5.0f) << "a part that had not started yet is completed too";
    EXPECT_EQ(completions, 11);
}

TEST_F(Tweens, StaleHandleDoesNotKillTheTweenThatReusedItsSlot) {
    const TweenHandle first = manager.Play(probe.To(1.0f, {.duration = 0.1f}));
    // Lets the first tween finish, which leaves its handle out of date before the second one is
    // played.
    manager.Tick(0.2f);
    Probe other;
    const TweenHandle second = manager.Play(other.To(1.0f, {.duration = 1.0f}));
    manager.Kill(first);
    EXPECT_TRUE(manager.IsPlaying(second));
    EXPECT_FALSE(manager.IsPlaying(TweenHandle{}));
}

TEST_F(Tweens, BoundToADeadWatchStopsWithoutCallingTheSetter) {
    Life popup;
    const TweenHandle h = manager.Play(
        probe.To(1.0f, {.duration = 1.0f, .onComplete = [this] { ++completions; }}), popup.Watch());
    manager.Tick(0.5f);
    const int writes = probe.writes;
    popup.End();
    // The handle reports the end at once, without waiting for the next Tick.
    EXPECT_FALSE(manager.IsPlaying(h));
    manager.Tick(0.25f);
    manager.Tick(1.0f);
    EXPECT_EQ(probe.writes, writes);
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, ObjectDestroyedByACallbackGetsNoFurtherWritesInTheSameFrame) {
    Life popup;
    Probe later;
    Sequence seq;
    // Callback and tween share the time 0.5 s, and the callback was added first. The single step
    // to 0.75 s covers both, so the owner is already gone when the tween's turn comes.
    seq.InsertCallback(0.5f, [&] { popup.End(); }).Insert(0.5f, later.To(1.0f, {.duration = 1.0f}));
    manager.Play(std::move(seq), popup.Watch());
    manager.Tick(0.75f);
    EXPECT_EQ(later.writes, 0);
    EXPECT_EQ(later.reads, 0);
}

TEST_F(Tweens, CallbacksMayKillTheirOwnSequenceAndPlayNewTweens) {
    Probe follow, rest;
    // Captured by reference and filled in after Play returns. That works because the callback
    // first runs inside Tick.
    TweenHandle self;
    Sequence seq;
    seq.Append(probe.To(1.0f, {.duration = 0.5f}))
        .AppendCallback([&] {
            manager.Kill(self);
            manager.Play(follow.To(1.0f, {.duration = 1.0f}));
        })
        .Append(rest.To(1.0f, {.duration = 0.5f}))
        .OnComplete([this] { ++completions; });
    self = manager.Play(std::move(seq));
    // Passes the callback at 0.5 s with 0.25 s to spare, which would have moved the next part had
    // the kill not stopped it.
    manager.Tick(0.75f);
    EXPECT_EQ(probe.value, 1.0f);
    EXPECT_EQ(rest.writes, 0) << "killed before its turn in this frame";
    EXPECT_EQ(follow.writes, 0) << "a tween played inside Tick starts at the next one";
    EXPECT_FALSE(manager.IsPlaying(self));
    manager.Tick(0.5f);
    EXPECT_FLOAT_EQ(follow.value, 0.5f);
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, CompletingKillFromInsideItsOwnCallbackFinishesOnce) {
    Probe rest;
    TweenHandle self;
    Sequence seq;
    // The callback is due at 0 s and runs in the first Tick. Completing the sequence from inside
    // it must not run it again, or it would call Kill without end.
    seq.AppendCallback([&] { manager.Kill(self, true); })
        .Append(rest.To(3.0f, {.duration = 1.0f, .onComplete = [this] { ++completions; }}))
        .OnComplete([this] { completions += 10; });
    self = manager.Play(std::move(seq));
    manager.Tick(0.1f);
    EXPECT_EQ(rest.value, 3.0f);
    EXPECT_EQ(completions, 11);
    manager.Tick(1.0f);
    EXPECT_EQ(completions, 11);
}

} // namespace
} // namespace wb::tween
