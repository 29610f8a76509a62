#pragma once
#include "meshgen/Sdf.h"
#include "platform/render/MeshData.h"

#include <cstddef>
#include <string>

namespace meshgen {

/// One mesh to make: its path below the assets without ".mesh" ("meshes/Zombie_A/Head"), its shape in
/// the frame of the bone it rides, the grid cell it is polygonised at and the triangles it keeps.
struct Part {
    std::string name;
    Shape shape;
    float cell;
    /// Most triangles left once simplified: the figure's share for this part.
    std::size_t triangles;
    /// How many of it the figure draws at once (two legs); 0 for one of several held in turn (guns).
    int uses = 1;
};

/// The part's surface, simplified to its triangles.
[[nodiscard]] wb::render::MeshData Make(const Part& part);

} // namespace meshgen
