/*
 * Hooks the reactive scheduler and the tweens into the engine's timer phase, so both advance once
 * per frame step.
 */
#include "platform/app/FrameServices.h"

namespace wb {

ReactiveModule::ReactiveModule(Engine& e) : engine(e) {
    tickHook = engine.AddHook(Phase::Timers, TICK_ORDER, [this] { scheduler.Tick(engine.Clock()); });
    drainHook = engine.AddHook(Phase::Timers, DRAIN_ORDER, [this] { scheduler.DrainMainThread(); });
}

// The hooks capture `this`, so they are removed before the scheduler they call is destroyed.
ReactiveModule::~ReactiveModule() {
    engine.RemoveHook(tickHook);
    engine.RemoveHook(drainHook);
}

TweenModule::TweenModule(Engine& e) : engine(e) {
    hook = engine.AddHook(Phase::Timers, TICK_ORDER, [this] { tweens.Tick(engine.Clock().deltaTime); });
}

TweenModule::~TweenModule() {
    engine.RemoveHook(hook);
}

} // namespace wb
