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

} // namespace wb
