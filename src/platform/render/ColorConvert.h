/*
 * Converts wb::Color to the renderer's own colour type, or to a three-part vector without alpha.
 */
#pragma once
#include "platform/render/RenderTypes.h"
#include "platform/serialize/TypeRegistry.h"

namespace wb::render {

inline Color ToRender(const wb::Color& c) {
    return {c.r, c.g, c.b, c.a};
}
inline glm::vec3 Rgb(const wb::Color& c) {
    return {c.r, c.g, c.b};
}

} // namespace wb::render
