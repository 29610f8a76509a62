#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

/// The ad service's own thread: runs posted jobs one by one, in order, as a real service delivers its
/// reports from a thread of its own.
class AdsWorker {
public:
    AdsWorker();
    /// Runs what is still queued, then stops the thread.
    ~AdsWorker();
    AdsWorker(const AdsWorker&) = delete;
    AdsWorker& operator=(const AdsWorker&) = delete;

    /// Thread-safe.
    void Post(std::function<void()> job);
    /// Waits until every job posted before the call has run.
    void Flush();
    /// True on the worker thread.
    [[nodiscard]] bool OnWorkerThread() const { return std::this_thread::get_id() == thread.get_id(); }

private:
    void Run();

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> jobs;
    bool busy = false;
    bool stopping = false;
    std::thread thread;
};
