#pragma once
#include "meshgen/Part.h"

#include <cstddef>
#include <string>
#include <vector>

namespace meshgen {

/// Triangles one figure draws: every part times its uses, and the largest of what it holds in turn.
struct FigureTriangles {
    std::string figure; ///< the parts' folder: "Zombie_A"
    std::size_t body = 0;
    std::size_t held = 0;

    [[nodiscard]] std::size_t Total() const { return body + held; }
};

/// The figures in the order their parts come; `triangles[i]` is what `parts[i]` came out with.
[[nodiscard]] std::vector<FigureTriangles> Tally(const std::vector<Part>& parts,
                                                 const std::vector<std::size_t>& triangles);

} // namespace meshgen
