#include "platform/core/MathUtil.h"
#include "platform/physics/detail/Simulation.h"

#include <algorithm>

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

} // namespace

// A collider is its ground shape stretched over its height range. The ray enters it through a side
// (Box2D's ray cast on the plane, checked against the height there) or through the top or bottom face
// (the plane point at that height tested against the shape).
std::optional<RaycastHit> Simulation::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance, bool hitTriggers) {
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !(maxDistance > 0.0f))
        return std::nullopt;
    const glm::vec3 dir = direction / length;
    const glm::vec3 end = origin + dir * maxDistance;
    const b2Vec2 p1(origin.x, origin.z);
    const b2Vec2 p2(end.x, end.z);
    b2AABB box;
    box.lowerBound = b2Min(p1, p2);
    box.upperBound = b2Max(p1, p2);
    queryBuffer.clear();
    CollectFixtures collect(queryBuffer);
    world.QueryAABB(&collect, box);

    const bool acrossPlane = (p2 - p1).LengthSquared() > 1e-12f;
    std::optional<RaycastHit> best;
    for (b2Fixture* fixture : queryBuffer) {
        if (fixture->IsSensor() && !hitTriggers)
            continue;
        const auto index = static_cast<std::uint32_t>(fixture->GetUserData().pointer);
        const glm::vec2 heights = Heights(index);
        float nearest = best ? best->distance : maxDistance;
        std::optional<glm::vec3> normal;

        b2RayCastOutput side;
        if (acrossPlane && fixture->RayCast(&side, b2RayCastInput{p1, p2, 1.0f}, 0)) {
            const float t = side.fraction * maxDistance;
            const float y = origin.y + dir.y * t;
            if (y >= heights.x && y <= heights.y && t <= nearest) {
                nearest = t;
                normal = glm::vec3(side.normal.x, 0.0f, side.normal.y);
            }
        }
        std::optional<float> face;
        if (dir.y < 0.0f && origin.y > heights.y)
            face = (heights.y - origin.y) / dir.y;
        else if (dir.y > 0.0f && origin.y < heights.x)
            face = (heights.x - origin.y) / dir.y;
        if (face && *face <= nearest) {
            const glm::vec3 q = origin + dir * *face;
            if (fixture->TestPoint(b2Vec2(q.x, q.z))) {
                nearest = *face;
                normal = dir.y < 0.0f ? math::UP : -math::UP;
            }
        }
        if (normal)
            best = RaycastHit{colliders[index].component, origin + dir * nearest, *normal, nearest};
    }
    return best;
}

} // namespace wb::physics
