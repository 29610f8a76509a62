#pragma once
#include "platform/core/Liveness.h"

#include <memory>

namespace wb::reactive {

class CompositeDisposable;

namespace detail {

/// Shared state of one subscription. The source owns it (so a subscription may run on its own)
/// and the handle shares it (so disposing works after the source is gone).
class SubscriptionState {
public:
    SubscriptionState() = default;
    SubscriptionState(const SubscriptionState&) = delete;
    SubscriptionState& operator=(const SubscriptionState&) = delete;
    virtual ~SubscriptionState() = default;

    /// True while values may be delivered; a subscription whose tied owner is gone ends here.
    [[nodiscard]] bool Live();
    [[nodiscard]] bool Disposed() const { return disposed; }
    /// Ends the subscription; later calls do nothing. Never calls user code.
    void Dispose();
    void Tie(LifeWatch owner) { this->owner = std::move(owner); }

protected:
    /// Lets go of what the subscription holds upstream; runs once, from Dispose.
    virtual void OnDisposed() {}

private:
    bool disposed = false;
    LifeWatch owner;
};

} // namespace detail

/// Handle to one subscription. Destroying the handle ends the subscription, so a callback never
/// outlives the object that keeps its handle; AddTo and TieTo hand that duty to something else.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<detail::SubscriptionState> state) : state(std::move(state)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Dispose(); }

    /// Ends the subscription: nothing is delivered after this call. Safe to call twice and after
    /// the source is gone.
    void Dispose();
    /// False once disposed, and once a finite stream (a timer) has delivered its last value.
    [[nodiscard]] bool Active() const { return state && !state->Disposed(); }
    /// Moves the subscription into a bag; it ends when the bag is cleared or destroyed.
    void AddTo(CompositeDisposable& bag) &&;
    /// Lets the subscription run without a handle until `owner` reads dead; from then on it never
    /// calls back and it ends at its next value.
    void TieTo(LifeWatch owner) &&;

private:
    std::shared_ptr<detail::SubscriptionState> state;
};

} // namespace wb::reactive
