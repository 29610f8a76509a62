#pragma once
#include "platform/core/Liveness.h"

namespace wb {

/// A service field: a non-owning pointer to the component that serves interface I, filled by the
/// injection container. Reads as empty once that component is gone.
template <class I> class Service {
public:
    using Interface = I;

    Service() = default;
    Service(I* service, LifeWatch life) { Assign(service, std::move(life)); }

    void Assign(I* service, LifeWatch life) {
        ptr = service;
        watch = std::move(life);
    }
    [[nodiscard]] I* Get() const { return watch.Alive() ? ptr : nullptr; }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    I* ptr = nullptr;
    LifeWatch watch;
};

} // namespace wb
