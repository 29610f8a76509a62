#pragma once
#include "meshgen/Sdf.h"

#include <string>
#include <vector>

namespace meshgen {

/// One mesh to make: its path below the assets without ".mesh" ("meshes/Zombie_A/Head"), its shape in
/// the frame of the bone it rides, and the grid cell it is polygonised at.
struct Part {
    std::string name;
    Shape shape;
    float cell;
};

/// Every figure part of the game: the hero and his guns, each zombie kind and the boss.
[[nodiscard]] std::vector<Part> Figures();

} // namespace meshgen
