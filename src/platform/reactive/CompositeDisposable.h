#pragma once
#include "platform/reactive/Subscription.h"

#include <cstddef>
#include <vector>

namespace wb::reactive {

/// A bag of subscriptions that end together. Its owner clears it when it ends; destroying the
/// bag clears it too.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() { Clear(); }

    void Add(Subscription subscription);
    /// Ends every subscription in the bag and leaves it empty and usable. Safe to call from inside
    /// a callback of one of its own subscriptions; subscriptions added while clearing stay.
    void Clear();
    /// Subscriptions held, including finished ones not yet dropped.
    [[nodiscard]] std::size_t Count() const { return items.size(); }

private:
    std::vector<Subscription> items;
};

} // namespace wb::reactive
