#pragma once
#include "platform/reactive/Scheduler.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace wb {

/// The engine's reactive scheduler: timer, interval and next-frame streams tick at frame step 4,
/// then the main-thread observation queue is drained.
class ReactiveModule : public EngineModule {
public:
    static constexpr int TICK_ORDER = 10;
    static constexpr int DRAIN_ORDER = 20;

    explicit ReactiveModule(Engine& engine);
    ~ReactiveModule() override;
    [[nodiscard]] reactive::Scheduler& Scheduler() { return scheduler; }

private:
    Engine& engine;
    reactive::Scheduler scheduler;
    int tickHook = 0;
    int drainHook = 0;
};

/// The engine's tweens, advanced by the frame time at frame step 4.
class TweenModule : public EngineModule {
public:
    static constexpr int TICK_ORDER = 30;

    explicit TweenModule(Engine& engine);
    ~TweenModule() override;
    [[nodiscard]] tween::TweenManager& Tweens() { return tweens; }

private:
    Engine& engine;
    tween::TweenManager tweens;
    int hook = 0;
};

} // namespace wb
