#pragma once
#include "meshgen/Sdf.h"
#include "platform/render/MeshData.h"

namespace meshgen {

/// The shape's surface as triangles with smooth normals and vertex colours: one vertex in each grid
/// cell of `cell` metres the surface crosses, pulled onto the surface, and a quad across every
/// crossed cell edge.
[[nodiscard]] wb::render::MeshData Polygonise(const Shape& shape, float cell);

} // namespace meshgen
