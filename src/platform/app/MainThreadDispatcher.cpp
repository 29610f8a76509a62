/*
 * Collects actions under a lock and runs them from a timer-phase hook, logging one that throws a
 * standard exception so that the rest still run.
 */
#include "platform/app/MainThreadDispatcher.h"

#include "platform/core/Log.h"

#include <exception>

namespace wb {

MainThreadDispatcher::MainThreadDispatcher(Engine& e) : engine(e) {
    hook = engine.AddHook(Phase::Timers, HOOK_ORDER, [this] { Drain(); });
}

MainThreadDispatcher::~MainThreadDispatcher() {
    engine.RemoveHook(hook);
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    std::lock_guard lock(mutex);
    queue.push_back(std::move(action));
}

void MainThreadDispatcher::Drain() {
    {
        // The lock covers only the swap, so a running action can call Enqueue without deadlocking.
        std::lock_guard lock(mutex);
        running.swap(queue);
    }
    for (auto& action : running) {
        try {
            action();
        } catch (const std::exception& e) {
            log::Error("Main-thread action failed: {0}", e.what());
        }
    }
    // Emptied so that the next swap does not put finished actions back into the queue.
    running.clear();
}

} // namespace wb
