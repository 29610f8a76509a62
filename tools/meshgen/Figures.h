#pragma once
#include "meshgen/Part.h"

#include <vector>

namespace meshgen {

/// Every figure part of the game: the hero and his guns, each zombie kind and the boss.
[[nodiscard]] std::vector<Part> Figures();

} // namespace meshgen
