#pragma once
#include "base/IUISystem.h"

#include <cstddef>

/// Argument `index` as an integer (a float is truncated); 0 when it is missing or of another kind.
[[nodiscard]] inline int PopupArgInt(const PopupArgs& args, std::size_t index) {
    if (index >= args.size())
        return 0;
    if (const int* i = std::get_if<int>(&args[index]))
        return *i;
    if (const float* f = std::get_if<float>(&args[index]))
        return static_cast<int>(*f);
    return 0;
}
