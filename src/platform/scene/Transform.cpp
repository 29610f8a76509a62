/*
 * Keeps the parent and child links of the scene's transforms and converts poses between local and
 * world space. Only the local pose is stored; world values are worked out on each call by
 * recursing through the parents, so moving a parent needs no update of its children. World setters
 * convert into the parent's space and store the result as a local value. Local changes go through
 * Changed, which raises the version and tells the listener, except in SetPositionUntold.
 */
#include "platform/scene/Transform.h"

#include "platform/core/MathUtil.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace wb {

LifeWatch Transform::Watch() const {
    return owner->Watch();
}

// Searches depth first and backtracks between children of the same name: for "a/b", if the first
// "a" has no "b", the next "a" is tried. Destroyed children are passed over.
Transform* Transform::Find(const std::string& path) const {
    const auto slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (Transform* child : children) {
        if (child->owner->Name() != head || !child->owner->IsAlive())
            continue;
        if (slash == std::string::npos)
            return child;
        if (Transform* found = child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

// Neither raises the version nor tells the listener; SetParent does that once the new link stands.
void Transform::Detach() {
    if (!parent)
        return;
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent = nullptr;
}

// Counts a transform as a child of itself, which lets SetParent refuse both a cycle and parenting
// to itself with one test.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent)
        if (t == &other)
            return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent || (newParent && newParent->IsChildOf(*this)))
        return;
    // Read before the links change, since all three depend on the old parent.
    const glm::vec3 worldPos = Position();
    const glm::quat worldRot = Rotation();
    const glm::vec3 worldScale = LossyScale();
    Detach();
    parent = newParent;
    if (parent)
        parent->children.push_back(this);
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // World scale 2 under a parent of scale 4 gives local scale 0.5.
        const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
        SetLocalScale(worldScale / parentScale);
    }
    // Needed when the local pose is kept: no setter ran, yet the world pose may differ.
    Changed(PLACED);
    owner->GetEngine().OnParentChanged(*owner);
}

void Transform::Listen(TransformListener& l, std::uint32_t key, std::uint8_t changes) {
    listener = &l;
    listenerKey = key;
    listenedChanges = changes;
}

void Transform::StopListening() {
    listener = nullptr;
    // Changed tests this mask before it uses the pointer, so zero is what keeps a null listener
    // from being called.
    listenedChanges = 0;
}

void Transform::Changed(Change change) {
    ++version;
    if (listenedChanges & change)
        listener->OnTransformChanged(listenerKey);
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition = p;
    Changed(PLACED);
}
void Transform::SetLocalRotation(const glm::quat& r) {
    // Keeps rounding errors from building up over repeated turns.
    localRotation = glm::normalize(r);
    Changed(TURNED);
}
void Transform::SetLocalScale(const glm::vec3& s) {
    localScale = s;
    Changed(PLACED);
}
glm::vec3 Transform::LocalEulerAngles() const {
    return math::ToEuler(localRotation);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(math::Euler(degrees));
}

glm::vec3 Transform::Position() const {
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}
glm::quat Transform::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}
glm::vec3 Transform::LossyScale() const {
    return parent ? parent->LossyScale() * localScale : localScale;
}

void Transform::SetPosition(const glm::vec3& p) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}
void Transform::SetPositionUntold(const glm::vec3& p) {
    localPosition = parent ? parent->InverseTransformPoint(p) : p;
    // Code that compares versions still notices this move.
    ++version;
}
void Transform::SetRotation(const glm::quat& r) {
    // World rotation is parent * local, so the parent's inverse goes on the left.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * r : r);
}
glm::vec3 Transform::EulerAngles() const {
    return math::ToEuler(Rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(math::Euler(degrees));
}

glm::vec3 Transform::Forward() const {
    return Rotation() * math::FORWARD;
}
glm::vec3 Transform::Right() const {
    return Rotation() * math::RIGHT;
}
glm::vec3 Transform::Up() const {
    return Rotation() * math::UP;
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    // Scaling the columns of the rotation applies scale first, then rotation, then translation,
    // the same order as TransformPoint.
    glm::mat4 local = glm::mat4_cast(localRotation);
    local[0] *= localScale.x;
    local[1] *= localScale.y;
    local[2] *= localScale.z;
    local[3] = glm::vec4(localPosition, 1.0f);
    return parent ? parent->LocalToWorldMatrix() * local : local;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    // With position 5, scale 2 and no rotation along x, local 1 becomes 7.
    const glm::vec3 p = localPosition + localRotation * (localScale * local);
    return parent ? parent->TransformPoint(p) : p;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    // Undoes the outermost parent first, then this transform's steps in reverse: (7 - 5) / 2 = 1.
    const glm::vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return (glm::inverse(localRotation) * (inParent - localPosition)) / localScale;
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
    return Rotation() * local;
}
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(Rotation()) * world;
}

void Transform::Translate(const glm::vec3& delta, Space space) {
    // A Self delta is turned but not scaled, so its length is in world units.
    SetPosition(Position() + (space == Space::Self ? Rotation() * delta : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    const glm::quat r = math::Euler(eulerDegrees);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (space == Space::Self)
        SetLocalRotation(localRotation * r);
    else
        SetRotation(r * Rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    const glm::vec3 dir = target - Position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation stays.
    if (glm::dot(dir, dir) < 1e-12f)
        return;
    SetRotation(math::LookRotation(dir, up));
}

} // namespace wb
