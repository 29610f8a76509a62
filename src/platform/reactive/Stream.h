#pragma once
#include "platform/reactive/Observer.h"
#include "platform/reactive/Scheduler.h"
#include "platform/reactive/Subscription.h"
#include "platform/reactive/detail/MainThreadNode.h"

#include <functional>
#include <memory>

namespace wb::reactive {

/// A stream of values that can be subscribed to. It is a recipe: nothing runs until Subscribe,
/// and each subscription runs its own copy. A stream made from a property, subject or scheduler
/// refers to it, so subscribe while that source lives (streams are built and subscribed at once).
template <class T> class Stream {
public:
    using SubscribeFn = std::function<Subscription(Observer<T>)>;

    explicit Stream(SubscribeFn subscribe) : subscribe(std::move(subscribe)) {}

    [[nodiscard]] Subscription Subscribe(Observer<T> onNext) const { return subscribe(std::move(onNext)); }

    /// Delivers each value, the first one included, at the scheduler's next drain: never inside
    /// the write that made it.
    [[nodiscard]] Stream<T> ObserveOnMainThread(Scheduler& scheduler) const {
        return Stream<T>([source = *this, &scheduler](Observer<T> onNext) {
            auto node = std::make_shared<detail::MainThreadNode<T>>(std::move(onNext), scheduler);
            // The upstream callback owns the node, so the chain lives as long as its source.
            node->SetUpstream(source.Subscribe([node](const T& value) { node->Push(value); }));
            return Subscription(node);
        });
    }

private:
    SubscribeFn subscribe;
};

} // namespace wb::reactive
