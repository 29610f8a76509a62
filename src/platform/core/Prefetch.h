#pragma once
#include <cstdint>

namespace wb {

/// Starts loading every cache line of the bytes [begin, end), for loops over many scattered objects
/// whose fields lie past their first line.
inline void PrefetchLines(const void* begin, const void* end) {
    constexpr std::uintptr_t LINE = 64;
    const auto last = reinterpret_cast<std::uintptr_t>(end);
    for (auto line = reinterpret_cast<std::uintptr_t>(begin) & ~(LINE - 1); line < last; line += LINE)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

/// Reads a byte of `object` (when there is one) so that its line is loaded now. A loop doing only this
/// over a run of scattered objects, ahead of the loop that works on them, lets their misses overlap:
/// prefetch hints alone left a horde's loops waiting on each miss in turn.
inline void TouchLine(const void* object) {
    if (object) [[maybe_unused]]
        const unsigned char byte = *static_cast<const volatile unsigned char*>(object);
}

} // namespace wb
