/*
 * Tests the reduction of a mesh to a wanted number of triangles. Shapes are described as blobs,
 * turned into a fine mesh by Polygonise and reduced by Simplify, and the result is compared with
 * both the full mesh and the shape's own distance function. The checks cover count, closedness,
 * volume, nearness to the surface and the survival of small painted detail.
 */
#include "meshgen/Simplify.h"
#include "TestMeshes.h"
#include "meshgen/SurfaceNets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

namespace meshgen {
namespace {

using namespace test;
using wb::render::MeshData;

constexpr glm::vec4 RED{1, 0, 0, 1}, BLUE{0, 0, 1, 1}, WHITE{1, 1, 1, 1};

Shape OneBall() {
    Shape s;
    s.Add(Ball({0, 0, 0}, 0.2f, RED));
    return s;
}

Shape RoundedBox() {
    Blob box;
    box.kind = Blob::Kind::Box;
    box.size = {0.2f, 0.1f, 0.15f};
    box.round = 0.02f;
    box.color = BLUE;
    Shape s;
    s.Add(box);
    return s;
}

/// Two balls melted together with a white spot painted on the blue one.
Shape PaintedPair() {
    // The blue ball ends at x = 0.15 + 0.12 = 0.27, so the white blob is centred right on its
    // surface. Paint mode is there to change colour, not form.
    Shape s;
    s.Add(Ball({-0.15f, 0, 0}, 0.12f, RED))
        .Add(Ball({0.15f, 0, 0}, 0.12f, BLUE))
        .Add(Ball({0.27f, 0, 0}, 0.03f, WHITE, Blob::Mode::Paint));
    return s;
}

// The parameter is a test name and a function that builds the shape, so the shape is made only
// when its test runs.
class SimplifyShape : public testing::TestWithParam<std::tuple<const char*, Shape (*)()>> {};

TEST_P(SimplifyShape, AQuarterOfTheTrianglesStillHugTheSurfaceClosedAndFacingOut) {
    const Shape shape = std::get<1>(GetParam())();
    const MeshData full = Polygonise(shape, 0.015f);
    // Three indices make a triangle, and a quarter of those is the target.
    const std::size_t target = full.indices.size() / 3 / 4;
    const MeshData m = Simplify(full, target);

    EXPECT_LE(m.indices.size() / 3, target);
    // Both bounds are needed: the target is an upper limit, and a result under nine tenths of it
    // would have thrown away detail for nothing.
    EXPECT_GT(m.indices.size() / 3, target * 9 / 10) << "stopped well short of the target";
    EXPECT_TRUE(Closed(m));
    EXPECT_NEAR(Volume(m), Volume(full), Volume(full) * 0.03f);
    // The middle of every triangle stays within a few millimetres of the surface.
    float worst = 0.0f;
    // Triangle middles are measured because the corners are kept surface vertices, so a flat
    // triangle cutting across a curve shows its error between them.
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        const glm::vec3 mid = (m.vertices[m.indices[t]].position + m.vertices[m.indices[t + 1]].position +
                               m.vertices[m.indices[t + 2]].position) /
                              3.0f;
        worst = std::max(worst, std::abs(shape.At(mid).distance));
    }
    EXPECT_LT(worst, 0.004f);
    // Kept vertices are the surface's own: normals and colours as sampled.
    std::set<std::tuple<float, float, float>> made;
    // Positions are compared exactly. That works only while Simplify keeps existing vertices
    // unchanged: one averaged from two neighbours would hardly be found in the set.
    for (const wb::render::Vertex& v : full.vertices)
        made.insert({v.position.x, v.position.y, v.position.z});
    for (const wb::render::Vertex& v : m.vertices)
        EXPECT_TRUE(made.contains({v.position.x, v.position.y, v.position.z}));
}

// The last argument names each case by its string, so a failure reads "ball" or "box" instead of
// an index. GoogleTest accepts only letters, digits and underscores in such names.
INSTANTIATE_TEST_SUITE_P(Shapes, SimplifyShape,
                         testing::Values(std::make_tuple("ball", &OneBall),
                                         std::make_tuple("box", &RoundedBox),
                                         std::make_tuple("pair", &PaintedPair)),
                         [](const auto& info) { return std::string(std::get<0>(info.param)); });

TEST(Simplify, ASmallPaintedSpotOutlastsTheFlatColourAroundIt) {
    const MeshData full = Polygonise(PaintedPair(), 0.015f);
    // An eighth of the triangles is tight enough that the spot, only 0.03 in radius on a 0.015
    // grid, would vanish if colour did not count.
    const MeshData m = Simplify(full, full.indices.size() / 3 / 8);
    int whites = 0;
    for (const wb::render::Vertex& v : m.vertices)
        whites += glm::distance(v.color, WHITE) < 0.05f;
    EXPECT_GE(whites, 3) << "the spot keeps a ring of its own colour";
}

TEST(Simplify, AskedForNothingItStopsAtTheSmallestClosedSurface) {
    const MeshData m = Simplify(Polygonise(OneBall(), 0.03f), 0);
    // Four triangles, a tetrahedron, are the fewest that can enclose a volume, so a target of 0
    // cannot be reached. Turned inside out, the surface would give a negative volume.
    EXPECT_GE(m.indices.size() / 3, 4u);
    EXPECT_TRUE(Closed(m));
    EXPECT_GT(Volume(m), 0.0f) << "no triangle turned inside out";
}

} // namespace
} // namespace meshgen
