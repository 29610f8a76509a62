/*
 * Turns the distance field of a Shape into a closed-up triangle mesh in three passes. The first
 * samples the field at each grid point, the second puts one vertex into each cell whose corners
 * lie on both sides of the surface, and the third joins the vertices of neighbouring cells.
 * Negative distances count as inside throughout. The order matters: quads look their corners up by
 * cell, and triangles are turned by the normals already stored in the vertices.
 */
#include "meshgen/SurfaceNets.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace meshgen {

namespace {

// Direction in which the distance grows fastest, from the difference of two samples per axis. The
// usual division by 2e is left out because the result is scaled to unit length anyway.
glm::vec3 Gradient(const Shape& shape, const glm::vec3& p, float e) {
    const glm::vec3 g{shape.At(p + glm::vec3(e, 0, 0)).distance - shape.At(p - glm::vec3(e, 0, 0)).distance,
                      shape.At(p + glm::vec3(0, e, 0)).distance - shape.At(p - glm::vec3(0, e, 0)).distance,
                      shape.At(p + glm::vec3(0, 0, e)).distance - shape.At(p - glm::vec3(0, 0, e)).distance};
    const float l = glm::length(g);
    // A flat or perfectly balanced spot has no direction; a fixed unit vector avoids dividing by
    // zero.
    return l > 1e-12f ? g / l : glm::vec3(0, 1, 0);
}

/// Adds a triangle turned so it winds counter-clockwise seen from outside.
void AddTriangle(wb::render::MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& v = m.vertices;
    const glm::vec3 face = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    // Swapping two corners reverses the winding, so callers may pass the corners in either sense.
    // The sum of the three normals decides, which lets one deviating normal be outvoted.
    if (glm::dot(face, v[a].normal + v[b].normal + v[c].normal) < 0.0f)
        std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

} // namespace

wb::render::MeshData Polygonise(const Shape& shape, float cell) {
    glm::vec3 lo, hi;
    shape.Bounds(lo, hi);
    // One spare cell on each side leaves room for the quad pass, which skips edges starting on the
    // outermost points.
    lo -= cell;
    hi += cell;
    // A span of 10.2 cells rounds up to 11 cells, which need 12 points.
    const glm::ivec3 n = glm::ivec3(glm::ceil((hi - lo) / cell)) + 1; // grid points per axis
    // x runs fastest, matching the loops below. Casting z first makes the whole product
    // std::size_t, so a large grid does not overflow int.
    const auto index = [&](int x, int y, int z) { return (static_cast<std::size_t>(z) * n.y + y) * n.x + x; };
    const auto point = [&](int x, int y, int z) { return lo + glm::vec3(x, y, z) * cell; };

    std::vector<float> field(static_cast<std::size_t>(n.x) * n.y * n.z);
    for (int z = 0; z < n.z; ++z)
        for (int y = 0; y < n.y; ++y)
            for (int x = 0; x < n.x; ++x)
                field[index(x, y, z)] = shape.At(point(x, y, z)).distance;

    wb::render::MeshData mesh;
    // Vertex of each cell (named by its lowest corner) the surface crosses, or -1.
    std::vector<std::int32_t> vertexOf(field.size(), -1);
    for (int z = 0; z + 1 < n.z; ++z)
        for (int y = 0; y + 1 < n.y; ++y)
            for (int x = 0; x + 1 < n.x; ++x) {
                std::array<float, 8> d;
                int inside = 0;
                for (int c = 0; c < 8; ++c) {
                    // The bits of c name the corner: bit 0 is x, bit 1 is y, bit 2 is z, so corner
                    // 5 is (1, 0, 1).
                    d[c] = field[index(x + (c & 1), y + ((c >> 1) & 1), z + ((c >> 2) & 1))];
                    inside += d[c] < 0.0f;
                }
                if (inside == 0 || inside == 8)
                    continue;
                // Mean of the crossings on the cell's twelve edges, then a few steps onto the surface.
                glm::vec3 sum(0.0f);
                int crossings = 0;
                for (int c = 0; c < 8; ++c)
                    for (int axis = 0; axis < 3; ++axis) {
                        // Setting a bit that is already set gives c back, so each edge is visited
                        // once, from its lower end.
                        const int o = c | (1 << axis);
                        if (o == c || (d[c] < 0.0f) == (d[o] < 0.0f))
                            continue;
                        // Where a straight line between the two samples reaches zero: -1 and 3
                        // give 0.25. The signs differ, so the divisor cannot be zero.
                        const float t = d[c] / (d[c] - d[o]);
                        const glm::vec3 pc = point(x + (c & 1), y + ((c >> 1) & 1), z + ((c >> 2) & 1));
                        const glm::vec3 po = point(x + (o & 1), y + ((o >> 1) & 1), z + ((o >> 2) & 1));
                        sum += glm::mix(pc, po, t);
                        ++crossings;
                    }
                // A cell with corners on both sides has at least one crossing edge, so this never
                // divides by zero.
                glm::vec3 p = sum / static_cast<float>(crossings);
                for (int step = 0; step < 3; ++step)
                    p -= Gradient(shape, p, cell * 0.25f) * shape.At(p).distance;
                wb::render::Vertex v;
                v.position = p;
                v.normal = Gradient(shape, p, cell * 0.25f);
                v.uv = glm::vec2(0.0f);
                v.color = shape.At(p).color;
                // Taken before the push, so the size is the new vertex's index.
                vertexOf[index(x, y, z)] = static_cast<std::int32_t>(mesh.vertices.size());
                mesh.vertices.push_back(v);
            }

    // A quad round every grid edge whose ends differ in sign, joining the four cells that share it.
    for (int z = 1; z + 1 < n.z; ++z)
        for (int y = 1; y + 1 < n.y; ++y)
            for (int x = 1; x + 1 < n.x; ++x) {
                // Starting at 1 keeps the cells at x - 1, y - 1 and z - 1 inside the grid.
                const bool in = field[index(x, y, z)] < 0.0f;
                for (int axis = 0; axis < 3; ++axis) {
                    const glm::ivec3 e = glm::ivec3(axis == 0, axis == 1, axis == 2);
                    if (in == (field[index(x + e.x, y + e.y, z + e.z)] < 0.0f))
                        continue;
                    // The two axes across the edge. The cells step by -u, then -w, then back, so
                    // neighbours in the list share a face and 0-2 and 1-3 are the diagonals.
                    const glm::ivec3 u = glm::ivec3(axis == 1, axis == 2, axis == 0);
                    const glm::ivec3 w = glm::ivec3(axis == 2, axis == 0, axis == 1);
                    const glm::ivec3 cells[4] = {{x, y, z},
                                                 {x - u.x, y - u.y, z - u.z},
                                                 {x - u.x - w.x, y - u.y - w.y, z - u.z - w.z},
                                                 {x - w.x, y - w.y, z - w.z}};
                    std::array<std::int32_t, 4> q;
                    bool complete = true;
                    for (int k = 0; k < 4; ++k) {
                        q[k] = vertexOf[index(cells[k].x, cells[k].y, cells[k].z)];
                        complete = complete && q[k] >= 0;
                    }
                    // All four cells contain this edge and so have a vertex; the test keeps a -1
                    // from being cast to a huge index.
                    if (!complete)
                        continue;
                    const auto at = [&](int k) { return static_cast<std::uint32_t>(q[k]); };
                    // Split along the shorter diagonal: fewer slivers on curved parts.
                    const auto& vs = mesh.vertices;
                    if (glm::distance(vs[at(0)].position, vs[at(2)].position) <=
                        glm::distance(vs[at(1)].position, vs[at(3)].position)) {
                        AddTriangle(mesh, at(0), at(1), at(2));
                        AddTriangle(mesh, at(0), at(2), at(3));
                    } else {
                        AddTriangle(mesh, at(0), at(1), at(3));
                        AddTriangle(mesh, at(1), at(2), at(3));
                    }
                }
            }
    return mesh;
}

} // namespace meshgen
