/*
 * Meshes a part's shape on its grid, then simplifies it to its triangle limit.
 */
#include "meshgen/Part.h"
#include "meshgen/Simplify.h"
#include "meshgen/SurfaceNets.h"

namespace meshgen {

wb::render::MeshData Make(const Part& part) {
    return Simplify(Polygonise(part.shape, part.cell), part.triangles);
}

} // namespace meshgen
