#include "platform/render/WorldMatrices.h"

#include "platform/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

namespace wb::render {

glm::mat4 WorldMatrices::Of(const Transform& transform) {
    const auto address = reinterpret_cast<std::uintptr_t>(&transform);
    // Transforms sit inside objects a few hundred bytes apart: the low bits carry nothing.
    Entry& entry = entries[((address >> 6) ^ (address >> 17)) & (SLOTS - 1)];
    if (entry.transform == &transform && entry.frame == frame)
        return entry.world;
    glm::mat4 local = glm::mat4_cast(transform.LocalRotation());
    local[0] *= transform.LocalScale().x;
    local[1] *= transform.LocalScale().y;
    local[2] *= transform.LocalScale().z;
    local[3] = glm::vec4(transform.LocalPosition(), 1.0f);
    const glm::mat4 world = transform.Parent() ? Of(*transform.Parent()) * local : local;
    // The parent's entry may have taken this slot meanwhile; the child's is the one asked for now.
    entry = Entry{&transform, frame, world};
    return world;
}

} // namespace wb::render
