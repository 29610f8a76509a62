#pragma once
#include "platform/render/MeshData.h"

#include <cstddef>

namespace meshgen {

/// The mesh with at most `triangles` triangles, made by folding vertices into a neighbour, the
/// cheapest first. A fold costs how far it moves the surface and its colours (squared distances to
/// the planes of the triangles already folded in, colour counted as `colorWeight` metres per unit).
/// Kept vertices are untouched, so their normals and colours stay those sampled from the shape. A
/// fold that would flip a triangle or pinch the surface is skipped: a closed mesh stays closed. The
/// same mesh always gives the same result.
[[nodiscard]] wb::render::MeshData Simplify(const wb::render::MeshData& mesh, std::size_t triangles,
                                            float colorWeight = 0.05f);

} // namespace meshgen
