#include "platform/core/MathUtil.h"
#include "platform/physics/detail/Simulation.h"

#include <algorithm>
#include <cmath>

namespace wb::physics {

namespace {

class CollectFixtures final : public b2QueryCallback {
public:
    explicit CollectFixtures(std::vector<b2Fixture*>& out) : out(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        out.push_back(fixture);
        return true;
    }

private:
    std::vector<b2Fixture*>& out;
};

/// A ray from `origin` along the unit `dir`, and the nearest hit so far.
struct Ray {
    glm::vec3 origin;
    glm::vec3 dir;
    float maxDistance;
    std::optional<RaycastHit> best;

    /// Offers a collider whose side the ray meets at `side` (distance and normal, if it does), over
    /// the height range `heights`, and whose plane shape holds a point when `holds` says so.
    template <class Holds>
    void Offer(Collider* collider, const glm::vec2& heights, std::optional<std::pair<float, glm::vec3>> side,
               Holds&& holds) {
        float nearest = best ? best->distance : maxDistance;
        std::optional<glm::vec3> normal;
        if (side) {
            const float y = origin.y + dir.y * side->first;
            if (y >= heights.x && y <= heights.y && side->first <= nearest) {
                nearest = side->first;
                normal = side->second;
            }
        }
        std::optional<float> face;
        if (dir.y < 0.0f && origin.y > heights.y)
            face = (heights.y - origin.y) / dir.y;
        else if (dir.y > 0.0f && origin.y < heights.x)
            face = (heights.x - origin.y) / dir.y;
        if (face && *face <= nearest) {
            const glm::vec3 q = origin + dir * *face;
            if (holds(glm::vec2(q.x, q.z))) {
                nearest = *face;
                normal = dir.y < 0.0f ? math::UP : -math::UP;
            }
        }
        if (normal)
            best = RaycastHit{collider, origin + dir * nearest, *normal, nearest};
    }
};

/// Where a plane segment from `from` along `delta` (parameter 0 to 1) enters a circle, if it does
/// from outside.
std::optional<float> EnterCircle(const glm::vec2& from, const glm::vec2& delta, const glm::vec2& center,
                                 float radius) {
    const glm::vec2 s = from - center;
    const float c = glm::dot(s, s) - radius * radius;
    const float a = glm::dot(delta, delta);
    if (c <= 0.0f || a <= 0.0f)
        return std::nullopt;
    const float b = glm::dot(s, delta);
    const float sigma = b * b - a * c;
    if (sigma < 0.0f)
        return std::nullopt;
    const float t = (-b - std::sqrt(sigma)) / a;
    if (t < 0.0f || t > 1.0f)
        return std::nullopt;
    return t;
}

} // namespace

// A collider is its ground shape stretched over its height range. The ray enters it through a side
// (a ray cast on the plane, checked against the height there) or through the top or bottom face
// (the plane point at that height tested against the shape).
std::optional<RaycastHit> Simulation::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance, bool hitTriggers) {
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !(maxDistance > 0.0f))
        return std::nullopt;
    Ray ray{origin, direction / length, maxDistance, std::nullopt};
    const glm::vec3 end = origin + ray.dir * maxDistance;
    const b2Vec2 p1(origin.x, origin.z);
    const b2Vec2 p2(end.x, end.z);
    b2AABB box;
    box.lowerBound = b2Min(p1, p2);
    box.upperBound = b2Max(p1, p2);
    queryBuffer.clear();
    CollectFixtures collect(queryBuffer);
    world.QueryAABB(&collect, box);

    const bool acrossPlane = (p2 - p1).LengthSquared() > 1e-12f;
    for (b2Fixture* fixture : queryBuffer) {
        if (fixture->IsSensor() && !hitTriggers)
            continue;
        const auto index = static_cast<std::uint32_t>(fixture->GetUserData().pointer);
        std::optional<std::pair<float, glm::vec3>> side;
        b2RayCastOutput out;
        if (acrossPlane && fixture->RayCast(&out, b2RayCastInput{p1, p2, 1.0f}, 0))
            side.emplace(out.fraction * maxDistance, glm::vec3(out.normal.x, 0.0f, out.normal.y));
        ray.Offer(colliders[index].component, Heights(index), side,
                  [fixture](const glm::vec2& q) { return fixture->TestPoint(b2Vec2(q.x, q.y)); });
    }

    const glm::vec2 from(p1.x, p1.y);
    const glm::vec2 delta(p2.x - p1.x, p2.y - p1.y);
    crowd.Near({box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y}, [&](Crowd::Id id) {
        const CrowdShape& shape = crowd.Shape(id);
        const std::uint32_t index = crowdOwners[id].collider;
        if (index == NONE || (shape.kind == CrowdShape::Kind::Trigger && !hitTriggers))
            return;
        const glm::vec2 center = crowd.Position(id);
        std::optional<std::pair<float, glm::vec3>> side;
        if (const auto t = EnterCircle(from, delta, center, shape.radius)) {
            const glm::vec2 n = glm::normalize(from + *t * delta - center);
            side.emplace(*t * maxDistance, glm::vec3(n.x, 0.0f, n.y));
        }
        ray.Offer(colliders[index].component, crowd.Heights(id), side, [&](const glm::vec2& q) {
            const glm::vec2 d = q - center;
            return glm::dot(d, d) <= shape.radius * shape.radius;
        });
    });
    return ray.best;
}

} // namespace wb::physics
