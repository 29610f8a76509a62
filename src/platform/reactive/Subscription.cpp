#include "platform/reactive/Subscription.h"

#include "platform/reactive/CompositeDisposable.h"

namespace wb::reactive {

namespace detail {

bool SubscriptionState::Live() {
    if (disposed)
        return false;
    if (!owner.Empty() && !owner.Alive()) {
        Dispose();
        return false;
    }
    return true;
}

void SubscriptionState::Dispose() {
    if (disposed)
        return;
    disposed = true;
    OnDisposed();
}

} // namespace detail

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Dispose();
        state = std::move(other.state);
    }
    return *this;
}

void Subscription::Dispose() {
    if (!state)
        return;
    // The handle reads empty before the disposal runs; the local copy keeps the state alive through it.
    const std::shared_ptr<detail::SubscriptionState> ending = std::move(state);
    ending->Dispose();
}

void Subscription::AddTo(CompositeDisposable& bag) && {
    bag.Add(std::move(*this));
}

void Subscription::TieTo(LifeWatch owner) && {
    if (state)
        state->Tie(std::move(owner));
    state.reset();
}

} // namespace wb::reactive
