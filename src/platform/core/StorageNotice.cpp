/*
 * Holds one callback in a function-local static; Written calls it if set, and SetListener replaces
 * whatever was there.
 */
#include "platform/core/StorageNotice.h"

#include <utility>

namespace wb::storage {

namespace {
std::function<void()>& Listener() {
    static std::function<void()> listener;
    return listener;
}
} // namespace

void Written() {
    if (const auto& listener = Listener())
        listener();
}

void SetListener(std::function<void()> listener) {
    Listener() = std::move(listener);
}

} // namespace wb::storage
