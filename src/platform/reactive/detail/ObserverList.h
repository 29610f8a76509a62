#pragma once
#include "platform/reactive/Observer.h"
#include "platform/reactive/Subscription.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace wb::reactive::detail {

template <class T> class ObserverNode final : public SubscriptionState {
public:
    explicit ObserverNode(Observer<T> onNext) : onNext(std::move(onNext)) {}
    void Deliver(const T& value) {
        if (Live())
            onNext(value);
    }

private:
    Observer<T> onNext;
};

/// The subscribers of one source. Subscribing, disposing and notifying from inside a
/// notification are all safe; finished nodes are dropped when no notification runs.
template <class T> class ObserverList {
public:
    std::shared_ptr<ObserverNode<T>> Add(Observer<T> onNext) {
        if (depth == 0)
            Compact();
        nodes.push_back(std::make_shared<ObserverNode<T>>(std::move(onNext)));
        return nodes.back();
    }

    /// Delivers `value` to the subscribers present at the start, in subscription order, and stops
    /// early once `stillCurrent()` turns false (a newer value has already been delivered to all).
    template <class StillCurrent> void Notify(const T& value, StillCurrent stillCurrent) {
        ++depth;
        const std::size_t count = nodes.size();
        for (std::size_t i = 0; i < count && stillCurrent(); ++i) {
            // The list may grow during the call, but it keeps every node alive until Compact.
            ObserverNode<T>* node = nodes[i].get();
            node->Deliver(value);
        }
        if (--depth == 0)
            Compact();
    }

private:
    void Compact() {
        std::erase_if(nodes, [](const std::shared_ptr<ObserverNode<T>>& n) { return n->Disposed(); });
    }

    std::vector<std::shared_ptr<ObserverNode<T>>> nodes;
    int depth = 0;
};

} // namespace wb::reactive::detail
