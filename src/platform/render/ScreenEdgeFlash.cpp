/*
 * Draws a fading glow along the four screen edges. Flash() only stores the game time; the render
 * hook, present while the component is enabled, works out the strength from that time on each call
 * and draws four gradient strips.
 */
#include "platform/render/ScreenEdgeFlash.h"

#include "platform/render/ColorConvert.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Renderer.h"

#include <algorithm>

namespace wb {

namespace {
// After the world, before the interface: the HUD stays readable through the flash.
constexpr int RENDER_ORDER_EDGE = RENDER_ORDER_UI - 100;
} // namespace

void ScreenEdgeFlash::Flash() {
    flashedAt = GetEngine().Clock().time;
}

// With fadeTime 0.4, a flash 0.1 seconds ago gives 1 - 0.1 / 0.4 = 0.75. The far past start value
// of flashedAt gives 0 before the first flash.
float ScreenEdgeFlash::Strength() const {
    if (fadeTime <= 0.0f)
        return 0.0f;
    const float since = GetEngine().Clock().time - flashedAt;
    return since < 0.0f ? 0.0f : std::max(0.0f, 1.0f - since / fadeTime);
}

void ScreenEdgeFlash::OnEnabled() {
    hook = GetEngine().AddHook(Phase::Render, RENDER_ORDER_EDGE, [this] { Draw(); });
}

// The hook's lambda holds this object's pointer, so it must not outlast the component.
void ScreenEdgeFlash::OnDisabled() {
    GetEngine().RemoveHook(hook);
    hook = -1;
}

void ScreenEdgeFlash::Draw() {
    const float strength = Strength();
    render::Renderer* renderer = GetEngine().Module<RenderModule>().GetRenderer();
    if (strength <= 0.0f || !renderer)
        return;
    const auto w = static_cast<float>(renderer->Width());
    const auto h = static_cast<float>(renderer->Height());
    const float depth = width * std::min(w, h);
    render::Color edge = render::ToRender(color);
    edge.a *= strength;
    // Same colour with zero alpha, so the glow thins out without darkening.
    const render::Color inner{edge.r, edge.g, edge.b, 0.0f};
    // Each strip runs along one edge, its inner side fading to nothing; corners get two strips.
    const auto strip = [&](glm::vec2 from, glm::vec2 to, glm::vec2 inward) {
        renderer->Canvas().DrawGradient({from, from + inward, to + inward, to}, {edge, inner, inner, edge});
    };
    // The strips go clockwise round the screen, which gives all four quads the same winding.
    strip({w, 0.0f}, {0.0f, 0.0f}, {0.0f, depth});
    strip({0.0f, 0.0f}, {0.0f, h}, {depth, 0.0f});
    strip({0.0f, h}, {w, h}, {0.0f, -depth});
    strip({w, h}, {w, 0.0f}, {-depth, 0.0f});
}

} // namespace wb
