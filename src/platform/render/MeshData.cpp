/*
 * Builds basic shapes as vertex and index lists and measures the extent of a mesh. The round
 * solids start as a profile of (radius, y) points, put together by hand or by AddArc and
 * AddFlatCap, which Lathe sweeps around the y axis; the box and the flat shapes work out their
 * vertices directly. Both routes pass their triangles to AddTriangle, which settles the winding
 * from the vertex normals, so vertices must be stored with correct normals before their indices
 * are added.
 */
#include "platform/render/MeshData.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace wb::render {

// Starts from the first vertex rather than from zero, so the box of a mesh that lies away from the
// origin is not stretched to reach it. A mesh without vertices gives (0, 0, 0).
glm::vec3 MeshData::BoundsMin() const {
    glm::vec3 m(0.0f);
    if (!vertices.empty())
        m = vertices.front().position;
    for (const Vertex& v : vertices)
        m = glm::min(m, v.position);
    return m;
}

glm::vec3 MeshData::BoundsMax() const {
    glm::vec3 m(0.0f);
    if (!vertices.empty())
        m = vertices.front().position;
    for (const Vertex& v : vertices)
        m = glm::max(m, v.position);
    return m;
}

// Compares squared lengths and takes a single root at the end. Distances run from the origin, not
// from the middle of the box: Box() gives sqrt(0.75), about 0.866.
float MeshData::BoundingRadius() const {
    float r2 = 0.0f;
    for (const Vertex& v : vertices)
        r2 = std::max(r2, glm::dot(v.position, v.position));
    return std::sqrt(r2);
}

namespace {

/// Adds a triangle, turning it so that it winds counter-clockwise around its vertices' normals.
void AddTriangle(MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vertex& va = m.vertices[a];
    const Vertex& vb = m.vertices[b];
    const Vertex& vc = m.vertices[c];
    // The cross product points to the side from which a, b, c wind counter-clockwise. If it
    // opposes the summed normals, swapping two corners turns the triangle over; a triangle without
    // area gives 0 and keeps its order.
    const glm::vec3 face = glm::cross(vb.position - va.position, vc.position - va.position);
    if (glm::dot(face, va.normal + vb.normal + vc.normal) < 0.0f)
        std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

/// One ring of a surface of revolution about y: radius, height and the normal in the (radius, y) plane.
struct ProfilePoint {
    float radius;
    float y;
    glm::vec2 normal;
};

/// Sweeps `profile` (bottom to top) around the y axis. A point of radius 0 is a pole closed by a fan;
/// two neighbouring points at the same place make a hard edge (their band is skipped).
MeshData Lathe(const std::vector<ProfilePoint>& profile, int segments) {
    MeshData m;
    const int columns = segments + 1; // the seam column is doubled so uv can wrap
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const ProfilePoint& p = profile[i];
        const glm::vec2 n = glm::normalize(p.normal);
        for (int j = 0; j < columns; ++j) {
            const float a = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(segments);
            const float s = std::sin(a);
            const float c = std::cos(a);
            // u runs from 0 to 1 around the axis and v from the first profile point to the last.
            // Both are quotients, so `segments` must be above 0 and the profile needs at least two
            // points.
            m.vertices.push_back({{p.radius * c, p.y, p.radius * s},
                                  {n.x * c, n.y, n.x * s},
                                  {static_cast<float>(j) / static_cast<float>(segments),
                                   static_cast<float>(i) / static_cast<float>(profile.size() - 1)}});
        }
    }
    // Vertices lie ring after ring: with 18 segments a ring has 19, so ring 2, column 3 is vertex
    // 2 * 19 + 3 = 41.
    const auto at = [&](std::size_t ring, int col) {
        return static_cast<std::uint32_t>(ring * columns + col);
    };
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const ProfilePoint& lo = profile[i];
        const ProfilePoint& hi = profile[i + 1];
        if (lo.radius == hi.radius && lo.y == hi.y)
            continue;
        for (int j = 0; j < segments; ++j) {
            // A cell of the band is two triangles, but at a pole one of them has two corners in
            // the same place and is left out. A sphere of 18 segments and 10 rings thus gets 18 *
            // (2 * 10 - 2) = 324 triangles.
            if (lo.radius > 0.0f)
                AddTriangle(m, at(i, j), at(i, j + 1), at(i + 1, j + 1));
            if (hi.radius > 0.0f)
                AddTriangle(m, at(i, j), at(i + 1, j + 1), at(i + 1, j));
        }
    }
    return m;
}

/// Arc of `rings` steps from angle `from` to `to` (radians from -y) around (0, `centreY`).
void AddArc(std::vector<ProfilePoint>& out, float radius, float centreY, float from, float to, int rings) {
    // An angle of 0 is the bottom pole, half pi the equator and pi the top pole. Both ends are
    // included, so `rings` steps add `rings` + 1 points; `rings` must be above 0.
    for (int k = 0; k <= rings; ++k) {
        const float t = from + (to - from) * static_cast<float>(k) / static_cast<float>(rings);
        const float s = std::sin(t);
        const float c = -std::cos(t);
        const float r = std::abs(s) < 1e-5f ? 0.0f : radius * s; // exact poles, so the fans close
        out.push_back({r, centreY + radius * c, {s, c}});
    }
}

void AddFlatCap(std::vector<ProfilePoint>& out, float radius, float y, bool top) {
    const glm::vec2 n{0.0f, top ? 1.0f : -1.0f};
    // The profile has to run on as one line from bottom to top, so a top cap goes from the rim in
    // to the centre and a bottom cap from the centre out to the rim.
    if (top) {
        out.push_back({radius, y, n});
        out.push_back({0.0f, y, n});
    } else {
        out.push_back({0.0f, y, n});
        out.push_back({radius, y, n});
    }
}

} // namespace

namespace mesh {

MeshData Box() {
    MeshData m;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            const glm::vec3 n = axes[axis] * sign;
            const glm::vec3 u = axes[(axis + 1) % 3];
            const glm::vec3 v = axes[(axis + 2) % 3];
            // Each face gets four vertices of its own, 24 in total, because a corner shared by
            // three faces could not hold three different normals.
            const auto base = static_cast<std::uint32_t>(m.vertices.size());
            const glm::vec2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
            for (const glm::vec2& c : corners)
                m.vertices.push_back({n * 0.5f + u * c.x + v * c.y, n, c + 0.5f});
            AddTriangle(m, base, base + 1, base + 2);
            AddTriangle(m, base, base + 2, base + 3);
        }
    }
    return m;
}

MeshData Sphere(int segments, int rings) {
    std::vector<ProfilePoint> profile;
    AddArc(profile, 0.5f, 0.0f, 0.0f, glm::pi<float>(), rings);
    return Lathe(profile, segments);
}

MeshData Capsule(int segments, int capRings) {
    std::vector<ProfilePoint> profile;
    AddArc(profile, 0.5f, -0.5f, 0.0f, glm::half_pi<float>(), capRings);
    // The lower arc ends near y = -0.5 and this one starts near y = 0.5, both at radius 0.5, so
    // the band Lathe lays between them is the capsule's straight side.
    AddArc(profile, 0.5f, 0.5f, glm::half_pi<float>(), glm::pi<float>(), capRings);
    return Lathe(profile, segments);
}

MeshData Cylinder(int segments) {
    std::vector<ProfilePoint> profile;
    AddFlatCap(profile, 0.5f, -1.0f, false);
    // The rim points repeat the place of the caps' rims with a sideways normal, which keeps the
    // edges sharp. Six points then give three bands: bottom cap, side and top cap.
    profile.push_back({0.5f, -1.0f, {1.0f, 0.0f}});
    profile.push_back({0.5f, 1.0f, {1.0f, 0.0f}});
    AddFlatCap(profile, 0.5f, 1.0f, true);
    return Lathe(profile, segments);
}

MeshData Cone(int segments) {
    // The slant rises 1 over a radius of 0.5, so its outward normal is (1, 0.5) normalised.
    const glm::vec2 slant{1.0f, 0.5f};
    std::vector<ProfilePoint> profile;
    AddFlatCap(profile, 0.5f, -0.5f, false);
    profile.push_back({0.5f, -0.5f, slant});
    // Lathe makes a whole ring of vertices at the apex, so each column keeps the slant normal of
    // its own direction.
    profile.push_back({0.0f, 0.5f, slant});
    return Lathe(profile, segments);
}

MeshData Quad() {
    MeshData m;
    const glm::vec3 n{0.0f, 0.0f, -1.0f};
    m.vertices = {{{-0.5f, -0.5f, 0.0f}, n, {0.0f, 0.0f}},
                  {{0.5f, -0.5f, 0.0f}, n, {1.0f, 0.0f}},
                  {{0.5f, 0.5f, 0.0f}, n, {1.0f, 1.0f}},
                  {{-0.5f, 0.5f, 0.0f}, n, {0.0f, 1.0f}}};
    // Listed this way the corners wind around +z, so AddTriangle stores them as 0, 2, 1 and 0, 3,
    // 2 to face -z.
    AddTriangle(m, 0, 1, 2);
    AddTriangle(m, 0, 2, 3);
    return m;
}

MeshData GroundPlane(float size) {
    MeshData m;
    const float h = size * 0.5f;
    const glm::vec3 n{0.0f, 1.0f, 0.0f};
    m.vertices = {{{-h, 0.0f, -h}, n, {0.0f, 0.0f}},
                  {{h, 0.0f, -h}, n, {1.0f, 0.0f}},
                  {{h, 0.0f, h}, n, {1.0f, 1.0f}},
                  {{-h, 0.0f, h}, n, {0.0f, 1.0f}}};
    AddTriangle(m, 0, 1, 2);
    AddTriangle(m, 0, 2, 3);
    return m;
}

MeshData Disc(int segments) {
    MeshData m;
    const glm::vec3 n{0.0f, 1.0f, 0.0f};
    m.vertices.push_back({{0.0f, 0.0f, 0.0f}, n, {0.5f, 0.5f}});
    for (int j = 0; j < segments; ++j) {
        const float a = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(segments);
        const glm::vec3 p{0.5f * std::cos(a), 0.0f, 0.5f * std::sin(a)};
        m.vertices.push_back({p, n, {p.x + 0.5f, p.z + 0.5f}});
    }
    // The modulo joins the last rim vertex to the first. No doubled seam is needed, since uv
    // follows the position and not the angle; with 24 segments the last triangle joins rim
    // vertices 24 and 1.
    for (int j = 0; j < segments; ++j)
        AddTriangle(m, 0, static_cast<std::uint32_t>(1 + j),
                    static_cast<std::uint32_t>(1 + (j + 1) % segments));
    return m;
}

} // namespace mesh

} // namespace wb::render
