/*
 * Checks that the reactive scheduler and the tweens advance with engine frames, not with real
 * time. The first test writes a property from a component's Update and looks at when the
 * main-thread subscriber receives it. The second runs a timer and a tween over the same frames and
 * compares both with the game time that has passed.
 */
#include "platform/app/FrameServices.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"

#include <gtest/gtest.h>

namespace wb {
namespace {

class Writer : public Component {
public:
    reactive::ReactiveProperty<int>* level = nullptr;
    std::vector<int>* seen = nullptr;

protected:
    void Update() override {
        level->SetValue(level->Value() + 1);
        seen->push_back(-1); // marks the write; the delivery must come after it
    }
};

TEST(FrameServices, MainThreadValuesArriveAtStepFourOfTheSameFrame) {
    Engine engine{1};
    auto& sched = engine.Module<ReactiveModule>().Scheduler();
    reactive::ReactiveProperty<int> level(1);
    std::vector<int> seen;
    auto sub = level.AsStream().ObserveOnMainThread(sched).Subscribe([&](int v) { seen.push_back(v); });
    auto& w = engine.CreateObject("w").AddComponent<Writer>();
    w.level = &level;
    w.seen = &seen;
    engine.Frame(0.02f);
    // The subscription's current value 1 and the 2 set in Update both wait for the scheduler, so
    // the -1 pushed in Update comes first.
    EXPECT_EQ(seen, (std::vector<int>{-1, 1, 2}));
}

TEST(FrameServices, TimersAndTweensFollowGameTime) {
    Engine engine{1};
    auto& sched = engine.Module<ReactiveModule>().Scheduler();
    int fired = 0;
    auto sub = reactive::Observable::Timer(sched, 1.0f).Subscribe([&](long) { ++fired; });
    float value = 0.0f;
    engine.Module<TweenModule>().Tweens().Play(
        tween::Tween::To(std::function<float()>([&] { return value; }),
                         std::function<void(float)>([&](float v) { value = v; }), 10.0f,
                         tween::TweenSettings{.duration = 2.0f}));
    for (int i = 0; i < 15; ++i)
        engine.Frame(1.0f / 30.0f);
    // Fifteen frames of 1/30 s make 0.5 s: short of the 1 s timer, and a quarter of the 2 s tween,
    // so 2.5 of 10.
    EXPECT_EQ(fired, 0);
    EXPECT_NEAR(value, 2.5f, 0.2f);
    for (int i = 0; i < 20; ++i)
        engine.Frame(1.0f / 30.0f);
    EXPECT_EQ(fired, 1);
    EXPECT_NEAR(value, 35.0f / 60.0f * 10.0f, 0.2f);
}

} // namespace
} // namespace wb
