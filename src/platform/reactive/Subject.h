#pragma once
#include "platform/reactive/Observer.h"
#include "platform/reactive/Stream.h"
#include "platform/reactive/Subscription.h"
#include "platform/reactive/detail/ObserverList.h"

#include <type_traits>

namespace wb::reactive {

/// Multicasts each value to the current subscribers, in subscription order. Holds no value, so a
/// new subscriber hears only later values. `Subject<Unit>` is a plain signal.
template <class T> class Subject {
public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) {
        observers.Notify(value, [] { return true; });
    }
    void OnNext() requires std::is_same_v<T, Unit> { OnNext(Unit{}); }

    [[nodiscard]] Subscription Subscribe(Observer<T> onNext) {
        return Subscription(observers.Add(std::move(onNext)));
    }
    [[nodiscard]] Stream<T> AsStream() {
        return Stream<T>([this](Observer<T> onNext) { return Subscribe(std::move(onNext)); });
    }
    [[nodiscard]] Stream<T> ObserveOnMainThread(Scheduler& scheduler) {
        return AsStream().ObserveOnMainThread(scheduler);
    }

private:
    detail::ObserverList<T> observers;
};

} // namespace wb::reactive
