/*
 * Keeps a collider's fields and its entry in the physics simulation in step, and flattens each
 * shape into a circle or box with a height range. Enabling adds the collider to the simulation and
 * disabling takes it out. Setters store the value first and refresh afterwards, so the rebuild
 * sees the new field; with no simulation attached they only store.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/detail/Simulation.h"

#include <algorithm>
#include <cmath>

namespace wb {

void Collider::OnEnabled() {
    GetEngine().Module<PhysicsWorld>().simulation->AddCollider(*this);
}

void Collider::OnDisabled() {
    if (simulation)
        simulation->RemoveCollider(*this);
}

void Collider::Refresh() {
    if (simulation)
        simulation->RefreshCollider(*this);
}

void Collider::SetTrigger(bool value) {
    isTrigger = value;
    Refresh();
}

void Collider::SetCenter(const glm::vec3& value) {
    center = value;
    Refresh();
}

Rigidbody* Collider::AttachedRigidbody() const {
    if (!simulation)
        return nullptr;
    // The slot number means something only while `simulation` is set, hence the early return
    // above.
    const physics::ColliderSlot& s = simulation->ColliderAt(slot);
    if (s.crowd != physics::NONE)
        return simulation->CrowdOwnerOf(s.crowd).rigidbody;
    return simulation->BodyAt(s.body).rigidbody;
}

namespace {

// The kind stays Circle unless the caller changes it. Centre y 1, scale y 2 and half height 1 give
// a range from 1 to 3.
physics::Footprint Upright(const glm::vec3& center, const glm::vec3& scale, float halfHeight) {
    physics::Footprint f;
    f.center = {center.x * scale.x, center.z * scale.z};
    const float middle = center.y * scale.y;
    f.bottom = middle - halfHeight;
    f.top = middle + halfHeight;
    return f;
}

} // namespace

void BoxCollider::SetSize(const glm::vec3& value) {
    size = value;
    Refresh();
}

physics::Footprint BoxCollider::Shape(const glm::vec3& scale) const {
    // A mirrored object has negative scale; the absolute value keeps the half sizes positive and
    // the bottom below the top.
    const glm::vec3 half = 0.5f * glm::abs(size * scale);
    physics::Footprint f = Upright(Center(), scale, half.y);
    f.kind = physics::Footprint::Kind::Box;
    f.halfSize = {half.x, half.z};
    return f;
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    Refresh();
}

physics::Footprint SphereCollider::Shape(const glm::vec3& scale) const {
    const glm::vec3 s = glm::abs(scale);
    // A sphere stays round under uneven scale: radius 0.5 at scale (1, 2, 1) becomes 1.
    const float r = std::abs(radius) * std::max({s.x, s.y, s.z});
    physics::Footprint f = Upright(Center(), scale, r);
    f.radius = r;
    return f;
}

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    Refresh();
}

void CapsuleCollider::SetHeight(float value) {
    height = value;
    Refresh();
}

physics::Footprint CapsuleCollider::Shape(const glm::vec3& scale) const {
    const float r = std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.z));
    // The height never drops below the diameter: at scale 1, radius 0.5 and height 0.6 give
    // max(0.3, 0.5), a shape 1 m tall.
    physics::Footprint f = Upright(Center(), scale, std::max(0.5f * std::abs(height * scale.y), r));
    f.radius = r;
    return f;
}

} // namespace wb
