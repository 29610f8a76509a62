/*
 * Polygonises shapes built from Blob balls at a cell size of 0.02 and checks the resulting mesh.
 * Closed and Volume judge topology and winding, while loops over the vertices judge position,
 * normal and colour. The second test meshes one shape with and without paint and compares the two
 * results vertex by vertex.
 */
#include "meshgen/SurfaceNets.h"
#include "TestMeshes.h"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

namespace meshgen {
namespace {

using test::Ball;
using test::Closed;
using test::Volume;
using wb::render::MeshData;

TEST(SurfaceNets, ABallComesOutClosedRoundAndFacingOut) {
    Shape shape;
    shape.Add(Ball(glm::vec3(0.0f), 0.2f, glm::vec4(1.0f)));
    const MeshData m = Polygonise(shape, 0.02f);
    ASSERT_FALSE(m.indices.empty());
    EXPECT_TRUE(Closed(m));
    const float ideal = 4.0f / 3.0f * glm::pi<float>() * 0.2f * 0.2f * 0.2f;
    EXPECT_NEAR(Volume(m), ideal, ideal * 0.03f) << "positive: triangles wind counter-clockwise from outside";
    for (const wb::render::Vertex& v : m.vertices) {
        EXPECT_NEAR(glm::length(v.position), 0.2f, 0.002f) << "pulled onto the surface";
        EXPECT_GT(glm::dot(v.normal, glm::normalize(v.position)), 0.99f);
    }
}

TEST(SurfaceNets, BlobsMeltTogetherCarryTheirColoursAndPaintLeavesTheShapeAlone) {
    const glm::vec4 red{1, 0, 0, 1}, blue{0, 0, 1, 1}, white{1, 1, 1, 1};
    Shape two;
    two.Add(Ball({-0.15f, 0, 0}, 0.12f, red)).Add(Ball({0.15f, 0, 0}, 0.12f, blue));
    Shape painted = two;
    painted.Add(Ball({0.27f, 0, 0}, 0.03f, white, Blob::Mode::Paint));

    const MeshData plain = Polygonise(two, 0.02f);
    const MeshData m = Polygonise(painted, 0.02f);
    EXPECT_TRUE(Closed(m)) << "two blobs close enough to melt make one closed surface";
    // Fatal on a mismatch, because the loop below uses one index for both meshes.
    ASSERT_EQ(m.vertices.size(), plain.vertices.size()) << "paint moves no vertex";
    int whites = 0;
    for (std::size_t i = 0; i < m.vertices.size(); ++i) {
        const wb::render::Vertex& v = m.vertices[i];
        EXPECT_EQ(v.position, plain.vertices[i].position);
        if (v.position.x < -0.2f) {
            EXPECT_EQ(v.color, red);
        }
        // The paint ball begins at x = 0.27 - 0.03 = 0.24, so this band stops short of it and must
        // stay pure blue.
        if (v.position.x > 0.2f && v.position.x < 0.23f) {
            EXPECT_EQ(v.color, blue);
        }
        // The comparison adds 0 or 1.
        whites += glm::distance(v.color, white) < 0.01f;
    }
    EXPECT_GT(whites, 0) << "the painted spot at the blue end";
}

} // namespace
} // namespace meshgen
