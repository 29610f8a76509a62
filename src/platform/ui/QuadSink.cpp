/*
 * Sprite lookup by name, and the step that turns quads in an element's own units into screen-space
 * entries of the draw list. Begin must run before Quad or Solid, which reuse its stored map,
 * colour and clip until the next Begin.
 */
#include "platform/ui/QuadSink.h"

#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiAtlas.h"

#include <cmath>

namespace wb::ui {

const Sprite* SpriteTable::Find(const std::string& name) const {
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : &it->second;
}

const Sprite& SpriteTable::FindOr(const std::string& name, const Sprite& fallback) const {
    if (const Sprite* s = Find(name))
        return *s;
    // Insertion succeeds only the first time, so a missing name drawn again logs nothing more.
    if (warned.insert(name).second)
        log::Warning("Interface: there is no sprite named \"{0}\"; drawn as a plain rectangle", name);
    return fallback;
}

void QuadSink::Begin(const RectTransform& r, glm::vec4 c, UiClip cl) {
    rect = &r;
    toScreen = r.LocalToScreen();
    color = c;
    clip = cl;
    // Length of the map's second column, the screen image of one unit up, so turning the element
    // leaves it unchanged.
    pixelsPerUnit = glm::length(glm::vec2(toScreen[1]));
    upright = toScreen[0][1] == 0.0f && toScreen[1][0] == 0.0f;
}

void QuadSink::Quad(const UiRect& local, const glm::vec4& uv, UiTexture texture, bool snap) {
    if (color.a <= 0.0f || local.size.x <= 0.0f || local.size.y <= 0.0f)
        return;
    const glm::vec2 lo = local.min;
    const glm::vec2 hi = local.Max();
    UiQuad& q = list.quads.emplace_back();
    q.corners = {Apply(toScreen, lo), Apply(toScreen, {hi.x, lo.y}), Apply(toScreen, hi),
                 Apply(toScreen, {lo.x, hi.y})};
    if (snap && upright) {
        // One shift for all four corners keeps the size: a first corner at x 10.3 moves everything
        // by -0.3.
        const glm::vec2 shift = glm::round(q.corners[0]) - q.corners[0];
        for (glm::vec2& c : q.corners)
            c += shift;
    }
    q.uv = uv;
    q.color = color;
    q.texture = texture;
    q.clip = clip;
}

void QuadSink::Solid(const UiRect& local) {
    Quad(local, atlas.White().uv);
}

} // namespace wb::ui
