#include "services/ads/AdsWorker.h"

// A page without threads: the jobs wait in the queue and run, in order, on the thread that flushes
// it. The service flushes before the frame's dispatcher, so its reports reach the listeners at the
// same frame step as on a worker thread.

AdsWorker::AdsWorker() = default;

AdsWorker::~AdsWorker() {
    Flush();
}

void AdsWorker::Post(std::function<void()> job) {
    jobs.push_back(std::move(job));
}

void AdsWorker::Flush() {
    if (busy)
        return; // a job that flushes runs the rest after it returns
    busy = true;
    while (!jobs.empty()) {
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        job();
    }
    busy = false;
}
