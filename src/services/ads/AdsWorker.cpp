/*
 * Runs posted jobs in order on one thread; a single mutex guards the queue and both flags.
 */
#include "services/ads/AdsWorker.h"

AdsWorker::AdsWorker() : thread([this] { Run(); }) {}

AdsWorker::~AdsWorker() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    thread.join();
}

void AdsWorker::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
    }
    wake.notify_one();
}

void AdsWorker::Flush() {
    std::unique_lock lock(mutex);
    // Run pops a job before calling it, so an empty queue alone could mean one is still running.
    idle.wait(lock, [this] { return jobs.empty() && !busy; });
}

void AdsWorker::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !jobs.empty(); });
        if (jobs.empty())
            return; // stopping, and nothing left to deliver
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        busy = true;
        // Unlocked so that the job can itself call Post without deadlocking.
        lock.unlock();
        job();
        lock.lock();
        busy = false;
        if (jobs.empty())
            idle.notify_all();
    }
}
