#pragma once
#include "platform/scene/Engine.h"

#include <functional>
#include <mutex>
#include <vector>

namespace wb {

/// Actions handed over from any thread, run exactly once on the main thread at the next frame
/// update (frame step 4), in the order each thread enqueued them.
class MainThreadDispatcher : public EngineModule {
public:
    /// Runs after routines and stream queues of the same step.
    static constexpr int HOOK_ORDER = 40;

    explicit MainThreadDispatcher(Engine& engine);
    ~MainThreadDispatcher() override;

    /// Thread-safe.
    void Enqueue(std::function<void()> action);
    /// Runs what was queued before this call; actions queued while running wait for the next frame.
    void Drain();

private:
    Engine& engine;
    std::mutex mutex;
    std::vector<std::function<void()>> queue;
    std::vector<std::function<void()>> running;
    int hook = 0;
};

} // namespace wb
