#include "meshgen/Simplify.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <queue>
#include <vector>

namespace meshgen {

namespace {

using wb::render::MeshData;

constexpr std::size_t DIM = 6; // x, y, z and the weighted r, g, b
using Point = std::array<double, DIM>;

double Dot(const Point& p, const Point& q) {
    double s = 0.0;
    for (std::size_t i = 0; i < DIM; ++i)
        s += p[i] * q[i];
    return s;
}

/// Scales `p` to unit length; false when it is too short to have a direction.
bool Normalise(Point& p) {
    const double l = std::sqrt(Dot(p, p));
    if (l < 1e-12)
        return false;
    for (double& v : p)
        v /= l;
    return true;
}

/// Sum of area-weighted squared distances to triangles' planes in position-colour space, held as
/// x'Ax + 2b'x + c.
struct Quadric {
    std::array<double, DIM * DIM> a{};
    Point b{};
    double c = 0.0;

    Quadric& operator+=(const Quadric& o) {
        for (std::size_t i = 0; i < DIM * DIM; ++i)
            a[i] += o.a[i];
        for (std::size_t i = 0; i < DIM; ++i)
            b[i] += o.b[i];
        c += o.c;
        return *this;
    }

    [[nodiscard]] double Error(const Point& x) const {
        double e = c;
        for (std::size_t i = 0; i < DIM; ++i) {
            double row = 0.0;
            for (std::size_t j = 0; j < DIM; ++j)
                row += a[i * DIM + j] * x[j];
            e += x[i] * row + 2.0 * b[i] * x[i];
        }
        return e;
    }

    /// The plane through p, q and r: with e1, e2 spanning it, the distance of x is what is left of
    /// x - p once its parts along e1 and e2 are taken away.
    static Quadric OfTriangle(const Point& p, const Point& q, const Point& r, double weight) {
        Point e1;
        Point e2;
        for (std::size_t i = 0; i < DIM; ++i) {
            e1[i] = q[i] - p[i];
            e2[i] = r[i] - p[i];
        }
        Quadric out;
        if (!Normalise(e1))
            return out;
        const double along = Dot(e2, e1);
        for (std::size_t i = 0; i < DIM; ++i)
            e2[i] -= along * e1[i];
        if (!Normalise(e2))
            return out; // a sliver spans no plane
        const double p1 = Dot(p, e1);
        const double p2 = Dot(p, e2);
        for (std::size_t i = 0; i < DIM; ++i) {
            for (std::size_t j = 0; j < DIM; ++j)
                out.a[i * DIM + j] = weight * ((i == j ? 1.0 : 0.0) - e1[i] * e1[j] - e2[i] * e2[j]);
            out.b[i] = weight * (p1 * e1[i] + p2 * e2[i] - p[i]);
        }
        out.c = weight * (Dot(p, p) - p1 * p1 - p2 * p2);
        return out;
    }
};

/// A fold of `from` into `to`, good while neither vertex has changed since it was weighed.
struct Candidate {
    double cost;
    std::uint32_t from, to;
    std::uint32_t fromVersion, toVersion;

    /// Ties fall to the vertex numbers, so the order never depends on the queue's own.
    bool operator>(const Candidate& o) const {
        if (cost != o.cost)
            return cost > o.cost;
        return from != o.from ? from > o.from : to > o.to;
    }
};

class Folder {
public:
    Folder(const MeshData& mesh, float colorWeight) : source(mesh) {
        const std::size_t n = mesh.vertices.size();
        points.resize(n);
        quadrics.resize(n);
        trianglesOf.resize(n);
        version.assign(n, 0);
        alive.assign(n, true);
        for (std::size_t i = 0; i < n; ++i) {
            const wb::render::Vertex& v = mesh.vertices[i];
            points[i] = {v.position.x,
                         v.position.y,
                         v.position.z,
                         colorWeight * v.color.r,
                         colorWeight * v.color.g,
                         colorWeight * v.color.b};
        }
        for (std::size_t t = 0; t * 3 < mesh.indices.size(); ++t) {
            const std::array<std::uint32_t, 3> tri{mesh.indices[t * 3], mesh.indices[t * 3 + 1],
                                                   mesh.indices[t * 3 + 2]};
            triangles.push_back(tri);
            const glm::vec3& a = mesh.vertices[tri[0]].position;
            const double area = 0.5 * glm::length(glm::cross(mesh.vertices[tri[1]].position - a,
                                                             mesh.vertices[tri[2]].position - a));
            const Quadric q = Quadric::OfTriangle(points[tri[0]], points[tri[1]], points[tri[2]], area);
            for (std::uint32_t v : tri) {
                quadrics[v] += q;
                trianglesOf[v].push_back(static_cast<std::uint32_t>(t));
            }
        }
        live = triangles.size();
        triangleAlive.assign(triangles.size(), true);
    }

    void FoldTo(std::size_t target) {
        // A fold skipped because of its neighbourhood may become possible later: weigh again from
        // scratch until a whole pass folds nothing.
        bool folded = true;
        while (live > target && folded) {
            folded = false;
            queue = {};
            for (std::uint32_t v = 0; v < alive.size(); ++v)
                if (alive[v])
                    for (std::uint32_t w : Neighbours(v))
                        Push(v, w);
            while (live > target && !queue.empty()) {
                const Candidate c = queue.top();
                queue.pop();
                if (c.fromVersion != version[c.from] || c.toVersion != version[c.to] || !alive[c.from] ||
                    !alive[c.to] || !CanFold(c.from, c.to))
                    continue;
                Fold(c.from, c.to);
                folded = true;
            }
        }
    }

    [[nodiscard]] MeshData Result() const {
        MeshData out;
        std::vector<std::uint32_t> index(alive.size(), 0);
        for (std::size_t v = 0; v < alive.size(); ++v)
            if (alive[v]) {
                index[v] = static_cast<std::uint32_t>(out.vertices.size());
                out.vertices.push_back(source.vertices[v]);
            }
        for (std::size_t t = 0; t < triangles.size(); ++t)
            if (triangleAlive[t])
                for (std::uint32_t v : triangles[t])
                    out.indices.push_back(index[v]);
        return out;
    }

private:
    /// The other corners of v's triangles, each once, in order.
    [[nodiscard]] std::vector<std::uint32_t> Neighbours(std::uint32_t v) const {
        std::vector<std::uint32_t> out;
        for (std::uint32_t t : trianglesOf[v])
            for (std::uint32_t w : triangles[t])
                if (w != v)
                    out.push_back(w);
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }

    void Push(std::uint32_t from, std::uint32_t to) {
        Quadric q = quadrics[from];
        q += quadrics[to];
        queue.push({q.Error(points[to]), from, to, version[from], version[to]});
    }

    [[nodiscard]] bool CanFold(std::uint32_t from, std::uint32_t to) const {
        return KeepsManifold(from, to) && KeepsFacing(from, to);
    }

    /// Every edge of `from` lies between exactly two triangles and `to` shares exactly the two
    /// corners across their common edge: anything more would pinch the surface.
    [[nodiscard]] bool KeepsManifold(std::uint32_t from, std::uint32_t to) const {
        std::vector<std::uint32_t> corners;
        for (std::uint32_t t : trianglesOf[from])
            for (std::uint32_t w : triangles[t])
                if (w != from)
                    corners.push_back(w);
        std::sort(corners.begin(), corners.end());
        for (std::size_t i = 0; i < corners.size(); i += 2)
            if (i + 1 >= corners.size() || corners[i] != corners[i + 1] ||
                (i + 2 < corners.size() && corners[i + 2] == corners[i]))
                return false;
        const std::vector<std::uint32_t> theirs = Neighbours(to);
        int shared = 0;
        bool adjacent = false;
        for (std::size_t i = 0; i < corners.size(); i += 2) {
            adjacent = adjacent || corners[i] == to;
            if (std::binary_search(theirs.begin(), theirs.end(), corners[i]))
                ++shared;
        }
        return adjacent && shared == 2;
    }

    /// No triangle that moves turns over, collapses or lands on another.
    [[nodiscard]] bool KeepsFacing(std::uint32_t from, std::uint32_t to) const {
        const glm::vec3 target = source.vertices[to].position;
        for (std::uint32_t t : trianglesOf[from]) {
            const std::array<std::uint32_t, 3>& tri = triangles[t];
            if (std::find(tri.begin(), tri.end(), to) != tri.end())
                continue;
            if (Doubles(tri, from, to))
                return false;
            std::array<glm::vec3, 3> before;
            std::array<glm::vec3, 3> after;
            for (int k = 0; k < 3; ++k) {
                before[k] = source.vertices[tri[k]].position;
                after[k] = tri[k] == from ? target : before[k];
            }
            const glm::vec3 n0 = glm::cross(before[1] - before[0], before[2] - before[0]);
            const glm::vec3 n1 = glm::cross(after[1] - after[0], after[2] - after[0]);
            const float l1 = glm::length(n1);
            if (l1 < 1e-10f || glm::dot(n0, n1) < 0.3f * glm::length(n0) * l1)
                return false;
        }
        return true;
    }

    /// Whether `tri` with `from` moved onto `to` lies on the corners of one of `to`'s triangles, as the
    /// last fold of a four-sided solid would make it.
    [[nodiscard]] bool Doubles(const std::array<std::uint32_t, 3>& tri, std::uint32_t from,
                               std::uint32_t to) const {
        std::array<std::uint32_t, 3> moved = tri;
        std::replace(moved.begin(), moved.end(), from, to);
        std::sort(moved.begin(), moved.end());
        for (std::uint32_t t : trianglesOf[to]) {
            std::array<std::uint32_t, 3> other = triangles[t];
            std::sort(other.begin(), other.end());
            if (other == moved)
                return true;
        }
        return false;
    }

    void Fold(std::uint32_t from, std::uint32_t to) {
        for (std::uint32_t t : trianglesOf[from]) {
            std::array<std::uint32_t, 3>& tri = triangles[t];
            if (std::find(tri.begin(), tri.end(), to) != tri.end()) {
                triangleAlive[t] = false;
                --live;
                for (std::uint32_t w : tri)
                    if (w != from)
                        std::erase(trianglesOf[w], t);
                continue;
            }
            std::replace(tri.begin(), tri.end(), from, to);
            trianglesOf[to].push_back(t);
        }
        std::sort(trianglesOf[to].begin(), trianglesOf[to].end());
        trianglesOf[from].clear();
        alive[from] = false;
        quadrics[to] += quadrics[from];
        ++version[to];
        for (std::uint32_t w : Neighbours(to)) {
            Push(to, w);
            Push(w, to);
        }
    }

    const MeshData& source;
    std::vector<Point> points;
    std::vector<Quadric> quadrics;
    std::vector<std::array<std::uint32_t, 3>> triangles;
    std::vector<bool> triangleAlive;
    std::vector<std::vector<std::uint32_t>> trianglesOf;
    std::vector<std::uint32_t> version;
    std::vector<bool> alive;
    std::size_t live = 0;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> queue;
};

} // namespace

MeshData Simplify(const MeshData& mesh, std::size_t triangles, float colorWeight) {
    Folder folder(mesh, colorWeight);
    folder.FoldTo(triangles);
    return folder.Result();
}

} // namespace meshgen
