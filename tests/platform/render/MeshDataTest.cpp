/*
 * Checks the built-in meshes as surfaces, without relying on how their vertices are laid out. The
 * shapes sit in two tables, closed and open: both go through the tests of normals, winding and
 * bounds, while the closed ones must also be watertight and enclose the expected volume. For that,
 * vertices are first welded by position, so that triangles meeting at a seam share their edge.
 */
#include "platform/render/MeshData.h"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>

namespace wb::render {
namespace {

struct Shape {
    const char* name;
    MeshData (*make)();
    float volume; // enclosed volume of the ideal shape (closed ones)
};

// Shape::make takes a function without parameters, and a function pointer carries no default
// arguments, so these wrappers make the plain call.
MeshData MakeSphere() {
    return mesh::Sphere();
}
MeshData MakeCapsule() {
    return mesh::Capsule();
}
MeshData MakeCylinder() {
    return mesh::Cylinder();
}
MeshData MakeCone() {
    return mesh::Cone();
}
MeshData MakePlane() {
    return mesh::GroundPlane();
}
MeshData MakeDisc() {
    return mesh::Disc();
}

constexpr float PI = glm::pi<float>();

// The volumes are those of shapes with radius 0.5: a circle of that radius has the area PI * 0.25,
// multiplied by the height for the cylinder (2) and by a third of it for the cone (1). The capsule
// is a cylinder of height 1 plus a whole sphere.
const Shape CLOSED[] = {
    {"Box", mesh::Box, 1.0f},
    {"Sphere", MakeSphere, PI / 6.0f},
    {"Capsule", MakeCapsule, PI * 0.25f * 1.0f + PI / 6.0f},
    {"Cylinder", MakeCylinder, PI * 0.25f * 2.0f},
    {"Cone", MakeCone, PI * 0.25f / 3.0f},
};
const Shape OPEN[] = {{"Quad", mesh::Quad, 0.0f}, {"Plane", MakePlane, 0.0f}, {"Disc", MakeDisc, 0.0f}};

// GoogleTest finds this by its name and argument types and prints the shape's name in messages
// instead of its raw bytes.
void PrintTo(const Shape& shape, std::ostream* os) {
    *os << shape.name;
}

class MeshShapes : public testing::TestWithParam<Shape> {};
class ClosedMeshShapes : public testing::TestWithParam<Shape> {};

// Vertices at the same place (uv seams, poles, hard edges) count as one, so the test sees
// the surface rather than the vertex layout.
std::vector<int> Weld(const MeshData& m) {
    std::map<std::tuple<long, long, long>, int> ids;
    std::vector<int> out;
    for (const Vertex& v : m.vertices) {
        // Rounding to a ten-thousandth of a unit absorbs float noise: 0.50001 and 0.49999 both
        // become 5000.
        const auto key = std::make_tuple(std::lround(v.position.x * 1e4f), std::lround(v.position.y * 1e4f),
                                         std::lround(v.position.z * 1e4f));
        // An existing key keeps its number, as emplace then inserts nothing; a new one gets the
        // next free number from 0 up.
        out.push_back(ids.emplace(key, static_cast<int>(ids.size())).first->second);
    }
    return out;
}

TEST_P(MeshShapes, NormalsAreUnitAndTrianglesWindAroundThem) {
    const MeshData m = GetParam().make();
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    for (const Vertex& v : m.vertices)
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        const Vertex& a = m.vertices[m.indices[t]];
        const Vertex& b = m.vertices[m.indices[t + 1]];
        const Vertex& c = m.vertices[m.indices[t + 2]];
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        ASSERT_GT(glm::length(face), 1e-7f) << "degenerate triangle " << t / 3;
        // The summed corner normals are compared by sign alone, since smooth normals lean away
        // from the flat face.
        EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f)
            << "triangle " << t / 3 << " faces inward";
    }
}

TEST_P(ClosedMeshShapes, EveryEdgeIsSharedByTwoOppositeTrianglesAndTheVolumeIsRight) {
    const Shape& shape = GetParam();
    const MeshData m = shape.make();
    const std::vector<int> id = Weld(m);
    std::map<std::pair<int, int>, int> directed;
    float volume = 0.0f;
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        for (int e = 0; e < 3; ++e) {
            const int from = id[m.indices[t + e]];
            const int to = id[m.indices[t + (e + 1) % 3]];
            // Edges are counted with their direction: two neighbours wound the same way walk their
            // common edge in opposite directions.
            ++directed[{from, to}];
        }
        const glm::vec3& a = m.vertices[m.indices[t]].position;
        const glm::vec3& b = m.vertices[m.indices[t + 1]].position;
        const glm::vec3& c = m.vertices[m.indices[t + 2]].position;
        // The signed volume of the tetrahedron between the origin and the triangle; over a closed
        // surface the parts outside the shape cancel out.
        volume += glm::dot(a, glm::cross(b, c)) / 6.0f;
    }
    for (const auto& [edge, count] : directed) {
        EXPECT_EQ(count, 1) << "edge walked twice the same way";
        EXPECT_EQ(directed.count({edge.second, edge.first}), 1u) << "edge with no opposite neighbour";
    }
    // Coarse tessellation loses some volume; an inward triangle would take away far more.
    EXPECT_NEAR(volume, shape.volume, shape.volume * 0.08f);
}

TEST_P(MeshShapes, BoundsFitTheShape) {
    const MeshData m = GetParam().make();
    const float r = m.BoundingRadius();
    EXPECT_GT(r, 0.49f);
    // The radius is measured from the mesh's origin, not from the middle of its bounds.
    for (const Vertex& v : m.vertices)
        EXPECT_LE(glm::length(v.position), r + 1e-5f);
    EXPECT_TRUE(glm::all(glm::lessThanEqual(m.BoundsMin(), m.BoundsMax())));
}

std::string NameOf(const testing::TestParamInfo<Shape>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Closed, MeshShapes, testing::ValuesIn(CLOSED), NameOf);
INSTANTIATE_TEST_SUITE_P(Open, MeshShapes, testing::ValuesIn(OPEN), NameOf);
INSTANTIATE_TEST_SUITE_P(Closed, ClosedMeshShapes, testing::ValuesIn(CLOSED), NameOf);

} // namespace
} // namespace wb::render
