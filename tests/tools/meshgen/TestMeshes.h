#pragma once
#include "meshgen/Sdf.h"
#include "platform/render/MeshData.h"

#include <cstdint>
#include <map>
#include <utility>

namespace meshgen::test {

inline Blob Ball(glm::vec3 at, float r, glm::vec4 color, Blob::Mode mode = Blob::Mode::Add) {
    Blob b;
    b.a = at;
    b.size = glm::vec3(r);
    b.color = color;
    b.blend = 0.02f;
    b.mode = mode;
    return b;
}

/// Every edge is shared by exactly two triangles that run along it in opposite directions.
inline bool Closed(const wb::render::MeshData& m) {
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
    for (std::size_t t = 0; t < m.indices.size(); t += 3)
        for (int k = 0; k < 3; ++k)
            ++edges[{m.indices[t + k], m.indices[t + (k + 1) % 3]}];
    for (const auto& [edge, count] : edges)
        if (count != 1 || !edges.contains({edge.second, edge.first}))
            return false;
    return true;
}

/// Enclosed volume; positive when the triangles wind counter-clockwise seen from outside.
inline float Volume(const wb::render::MeshData& m) {
    float v = 0.0f;
    for (std::size_t t = 0; t < m.indices.size(); t += 3)
        v += glm::dot(m.vertices[m.indices[t]].position, glm::cross(m.vertices[m.indices[t + 1]].position,
                                                                    m.vertices[m.indices[t + 2]].position));
    return v / 6.0f;
}

} // namespace meshgen::test
