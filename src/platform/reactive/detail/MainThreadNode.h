/*
 * Holds values between an upstream source and the scheduler's drain. Push stores a value and posts
 * the node once for it, and DeliverNext takes out one value for each posting. Disposal drops the
 * upstream and all waiting values, so postings still queued deliver nothing.
 */
#pragma once
#include "platform/reactive/Observer.h"
#include "platform/reactive/Scheduler.h"
#include "platform/reactive/Subscription.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace wb::reactive::detail {

/// The subscriber end of ObserveOnMainThread: keeps the values it was given, in order, until the
/// scheduler's drain hands them on one by one.
template <class T>
class MainThreadNode final : public MainThreadSlot, public std::enable_shared_from_this<MainThreadNode<T>> {
public:
    MainThreadNode(Observer<T> onNext, Scheduler& scheduler)
        : onNext(std::move(onNext)), scheduler(&scheduler), schedulerLife(scheduler.Watch()) {}

    void Push(const T& value) {
        // The scheduler is a raw pointer, so its life is checked before it is used.
        if (!schedulerLife.Alive())
            Dispose();
        if (!Live())
            return;
        values.push_back(value);
        scheduler->PostToMainThread(this->shared_from_this());
    }

    void DeliverNext() override {
        if (!Live() || head >= values.size())
            return;
        // Moved to a local first, because the callback may dispose this node or push to the list.
        const T value = std::move(values[head]);
        // Delivered entries stay until the last one is taken: with three waiting, head goes 1, 2,
        // then back to 0.
        if (++head == values.size()) {
            values.clear();
            head = 0;
        }
        onNext(value);
    }

    void SetUpstream(Subscription subscription) {
        upstream = std::move(subscription);
        // Push can dispose the node while the source is still subscribing, before upstream is set,
        // so the late handle is ended here.
        if (Disposed())
            upstream.Dispose();
    }

private:
    void OnDisposed() override {
        upstream.Dispose();
        values.clear();
        head = 0;
    }

    Observer<T> onNext;
    Scheduler* scheduler;
    LifeWatch schedulerLife;
    Subscription upstream;
    std::vector<T> values;
    std::size_t head = 0;
};

} // namespace wb::reactive::detail
