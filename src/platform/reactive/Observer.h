#pragma once
#include <functional>

namespace wb::reactive {

/// The value of a stream that carries no data (a plain signal).
struct Unit {
    friend bool operator==(Unit, Unit) { return true; }
};

/// What a subscriber gives a stream: called with every value.
template <class T> using Observer = std::function<void(const T&)>;

} // namespace wb::reactive
