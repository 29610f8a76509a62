#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace wb::render {

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    /// Multiplies the material colour; white on the built-in shapes.
    glm::vec4 color{1.0f};
};

/// Triangles on the CPU side. Each triangle winds counter-clockwise seen from outside
/// (the cross product of its edges points along the surface normal).
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Smallest and largest corner of the box around the vertices.
    [[nodiscard]] glm::vec3 BoundsMin() const;
    [[nodiscard]] glm::vec3 BoundsMax() const;
    /// Radius of the sphere around the origin that holds every vertex.
    [[nodiscard]] float BoundingRadius() const;
};

/// Procedural shapes, centred on the origin unless stated otherwise. The default tessellation suits
/// figures a few dozen pixels tall on a phone: thousands of them stay cheap.
namespace mesh {
/// Cube with edges of 1.
MeshData Box();
/// Diameter 1.
MeshData Sphere(int segments = 18, int rings = 10);
/// Height 2 along y, diameter 1.
MeshData Capsule(int segments = 16, int capRings = 4);
/// Height 2 along y, diameter 1, flat caps.
MeshData Cylinder(int segments = 18);
/// Height 1 along y (apex at +0.5), base diameter 1.
MeshData Cone(int segments = 18);
/// 1 x 1 in the x-y plane, facing -z; uv (0,0) at the lower left.
MeshData Quad();
/// `size` x `size` in the x-z plane, facing +y.
MeshData GroundPlane(float size = 10.0f);
/// Diameter 1 in the x-z plane, facing +y; uv is x-z + 0.5 (blob shadows).
MeshData Disc(int segments = 24);
} // namespace mesh

} // namespace wb::render
