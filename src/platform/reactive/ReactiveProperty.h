#pragma once
#include "platform/reactive/Observer.h"
#include "platform/reactive/Stream.h"
#include "platform/reactive/Subscription.h"
#include "platform/reactive/detail/ObserverList.h"

#include <cstdint>
#include <utility>

namespace wb::reactive {

/// Read-only view of a reactive property: its value and its changes. A new subscriber receives
/// the current value at once; a write of an equal value notifies nobody.
template <class T> class IReadOnlyReactiveProperty {
public:
    IReadOnlyReactiveProperty(const IReadOnlyReactiveProperty&) = delete;
    IReadOnlyReactiveProperty& operator=(const IReadOnlyReactiveProperty&) = delete;

    [[nodiscard]] const T& Value() const { return value; }

    /// Calls onNext with the current value now, then with every change.
    [[nodiscard]] Subscription Subscribe(Observer<T> onNext) const {
        auto node = observers.Add(std::move(onNext));
        const T current = value;
        node->Deliver(current);
        return Subscription(std::move(node));
    }
    [[nodiscard]] Stream<T> AsStream() const {
        return Stream<T>([this](Observer<T> onNext) { return Subscribe(std::move(onNext)); });
    }
    /// The current value and every change, each delivered at the scheduler's next drain.
    [[nodiscard]] Stream<T> ObserveOnMainThread(Scheduler& scheduler) const {
        return AsStream().ObserveOnMainThread(scheduler);
    }

protected:
    explicit IReadOnlyReactiveProperty(T initial) : value(std::move(initial)) {}
    ~IReadOnlyReactiveProperty() = default;

    void Write(T newValue) {
        if (value == newValue)
            return;
        value = std::move(newValue);
        const std::uint64_t written = ++version;
        const T delivered = value;
        // A write from inside a callback delivers its newer value to everyone; the older one then
        // stops, so every subscriber ends on the latest value.
        observers.Notify(delivered, [this, written] { return version == written; });
    }

private:
    T value;
    std::uint64_t version = 0;
    mutable detail::ObserverList<T> observers;
};

/// A value whose changes can be observed. Game code exposes it as IReadOnlyReactiveProperty.
template <class T> class ReactiveProperty final : public IReadOnlyReactiveProperty<T> {
public:
    explicit ReactiveProperty(T initial = T{}) : IReadOnlyReactiveProperty<T>(std::move(initial)) {}

    /// Stores the value and notifies the subscribers, unless it equals the current one.
    void SetValue(T newValue) { this->Write(std::move(newValue)); }
};

} // namespace wb::reactive
