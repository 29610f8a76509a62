/*
 * Checks that work queued from other threads runs inside engine frames on the main thread. The
 * first test lets several producers enqueue while frames are running, then joins them and runs one
 * last frame before it reads the results. The second queues an action from within a running
 * action.
 */
#include "platform/app/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace wb {
namespace {

// Run under the tsan preset to check the queue's locking as well as its order.
TEST(MainThreadDispatcher, ActionsFromManyThreadsRunOnceOnTheMainThreadInPerThreadOrder) {
    Engine engine{1};
    auto& dispatcher = engine.Module<MainThreadDispatcher>();
    constexpr int THREADS = 4;
    constexpr int PER_THREAD = 500;
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(THREADS); // touched only on the main thread
    // Atomic because an action that ran on a wrong thread would write it from there.
    std::atomic<bool> wrongThread{false};

    std::vector<std::thread> producers;
    for (int t = 0; t < THREADS; ++t)
        producers.emplace_back([&, t] {
            for (int i = 0; i < PER_THREAD; ++i)
                dispatcher.Enqueue([&, t, i] {
                    if (std::this_thread::get_id() != mainThread)
                        wrongThread = true;
                    seen[t].push_back(i);
                });
        });
    // Frames run while the producers are still enqueueing.
    for (int f = 0; f < 20; ++f)
        engine.Frame(1.0f / 60.0f);
    // Joining first guarantees that every action is queued, so the single frame after it can run
    // whatever is left.
    for (auto& p : producers)
        p.join();
    engine.Frame(1.0f / 60.0f);

    EXPECT_FALSE(wrongThread);
    for (int t = 0; t < THREADS; ++t) {
        // A fatal check, since the loop below indexes up to PER_THREAD.
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(PER_THREAD));
        for (int i = 0; i < PER_THREAD; ++i)
            ASSERT_EQ(seen[t][i], i);
    }
}

TEST(MainThreadDispatcher, ActionQueuedWhileDrainingRunsNextFrame) {
    Engine engine{1};
    auto& dispatcher = engine.Module<MainThreadDispatcher>();
    int runs = 0;
    dispatcher.Enqueue([&] {
        ++runs;
        // If this ran in the same drain, runs would already be 2 after the first frame.
        dispatcher.Enqueue([&] { ++runs; });
    });
    engine.Frame(0.02f);
    EXPECT_EQ(runs, 1);
    engine.Frame(0.02f);
    EXPECT_EQ(runs, 2);
}

} // namespace
} // namespace wb
