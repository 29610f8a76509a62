/*
 * Draws short-lived texts over camera views from a pool of label slots. Update ages the pool by
 * the engine clock's frame time, while a render hook, held as long as the component is enabled,
 * projects live labels to pixels, derives their rise, pop and fade from their ages and queues
 * their glyphs on the canvas. Show and Change only alter the pool; drawing waits for the hook.
 */
#include "platform/render/FloatingLabels.h"

#include "platform/render/Camera.h"
#include "platform/render/ColorConvert.h"
#include "platform/render/GlyphSheet.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Renderer.h"

#include <algorithm>

namespace wb {

namespace {
// Over the world and its effects, under the hurt edge and the interface.
constexpr int RENDER_ORDER_LABELS = RENDER_ORDER_UI - 200;
// Only the world's own layer shows labels: a camera of the interface's 3D pieces leaves them out.
constexpr std::uint32_t LABEL_LAYER_BIT = 1u;
// The baseline sits this many ems below the anchor, so the digits stand centred on it.
constexpr float BASELINE_DROP = 0.36f;
// The outline is four copies of the glyph pushed to the corners, then the glyph itself.
constexpr std::array<glm::vec2, 4> OUTLINE_SHIFTS{glm::vec2{-1.0f, -1.0f}, glm::vec2{1.0f, -1.0f},
                                                  glm::vec2{1.0f, 1.0f}, glm::vec2{-1.0f, 1.0f}};

// Sums the advances in ems. Characters the sheet lacks add nothing, just as DrawText skips them,
// so the centring matches what is drawn.
float Width(const render::GlyphSheet& sheet, std::string_view text) {
    float width = 0.0f;
    for (char c : text)
        if (const render::SheetGlyph* g = sheet.Find(c))
            width += g->advance;
    return width;
}

void DrawText(render::Canvas2D& canvas, const render::GlyphSheet& sheet, std::string_view text, glm::vec2 pen,
              float em, const render::Color& color) {
    for (char c : text) {
        const render::SheetGlyph* g = sheet.Find(c);
        if (!g)
            continue;
        // A glyph without width queues no quad but still moves the pen.
        if (g->size.x > 0.0f)
            canvas.DrawQuad(
                {pen.x + g->offset.x * em, pen.y + g->offset.y * em, g->size.x * em, g->size.y * em}, color,
                sheet.texture, g->uv);
        pen.x += g->advance * em;
    }
}
} // namespace

render::LabelId FloatingLabels::Show(const glm::vec3& at, std::string_view text, const render::Color& color,
                                     float scale) {
    FitPool();
    return pool.Show(at, text, color, scale);
}

bool FloatingLabels::Change(render::LabelId id, std::string_view text, const render::Color& color,
                            float scale) {
    return pool.Change(id, text, color, scale);
}

void FloatingLabels::FitPool() {
    // The pool never has fewer than one slot, so the wish is clamped before comparing. With a
    // capacity of 0 an unclamped test would always differ, and each Show would drop the labels
    // already up.
    if (pool.Capacity() != std::max(capacity, 1))
        pool.SetCapacity(capacity);
}

void FloatingLabels::OnEnabled() {
    FitPool(); // the slots are made before the first hit, not during it
    hook = GetEngine().AddHook(Phase::Render, RENDER_ORDER_LABELS, [this] { Draw(); });
}

void FloatingLabels::OnDisabled() {
    GetEngine().RemoveHook(hook);
    hook = -1;
}

void FloatingLabels::Update() {
    pool.Update(GetEngine().Clock().deltaTime, lifetime);
}

void FloatingLabels::Draw() {
    if (pool.Count() == 0)
        return;
    RenderModule& module = GetEngine().Module<RenderModule>();
    render::Renderer* renderer = module.GetRenderer();
    const render::GlyphSheet& sheet = module.GetGlyphSheet();
    if (!renderer || !sheet.ready)
        return;
    for (const Camera* camera : module.Cameras())
        if ((camera->CullingMask() & LABEL_LAYER_BIT) != 0)
            DrawView(camera->View(), sheet, renderer->Canvas());
}

void FloatingLabels::DrawView(const render::CameraView& view, const render::GlyphSheet& sheet,
                              render::Canvas2D& canvas) {
    const render::PixelRect& vp = view.Viewport();
    const render::Color edge = render::ToRender(outline);
    for (const render::Label& label : pool.Slots()) {
        if (!label.Live())
            continue;
        // Runs from 0 to 1 over the life; a lifetime of zero or less counts as finished, which
        // avoids the division. Halfway through, a rise of 1.1 gives a lift of 1.1 * 0.75 = 0.825.
        const float t = lifetime > 0.0f ? std::min(label.age / lifetime, 1.0f) : 1.0f;
        // Quick off the mark, slowing as it fades.
        const float lift = rise * (1.0f - (1.0f - t) * (1.0f - t));
        const glm::vec3 at = view.WorldToScreen(label.position + glm::vec3(0.0f, lift, 0.0f));
        // Points level with or behind the camera have no usable place on the screen.
        if (at.z <= 0.0f)
            continue;
        // The extra size shrinks linearly from the last change: with the defaults it is 0.35 at
        // first, 0.175 after 0.06 s and 0 from 0.12 s on.
        const float popped =
            popTime > 0.0f && label.changedAge < popTime ? pop * (1.0f - label.changedAge / popTime) : 0.0f;
        // Pixels per em, taken from this view's own height: 1000 pixels at size 0.03 and scale 1
        // give 30, or 40.5 at the start of a pop.
        const float em = size * label.scale * (1.0f + popped) * static_cast<float>(vp.height);
        const float width = Width(sheet, label.Text()) * em;
        const glm::vec2 pen{at.x - 0.5f * width, at.y - BASELINE_DROP * em};
        if (pen.x + width < static_cast<float>(vp.x) || pen.x > static_cast<float>(vp.x + vp.width) ||
            at.y + em < static_cast<float>(vp.y) || at.y - em > static_cast<float>(vp.y + vp.height))
            continue;
        // With a fade of 0.45 the label is opaque until t = 0.55, half gone at 0.775 and clear at
        // 1. A fade of zero keeps it opaque until the end.
        const float opacity =
            fade > 0.0f ? std::clamp((1.0f - t) / fade, 0.0f, 1.0f) : (t < 1.0f ? 1.0f : 0.0f);
        const render::Color shade{edge.r, edge.g, edge.b, edge.a * opacity};
        const float shift = outlineWidth * em;
        for (const glm::vec2& s : OUTLINE_SHIFTS)
            DrawText(canvas, sheet, label.Text(), pen + s * shift, em, shade);
        DrawText(canvas, sheet, label.Text(), pen, em,
                 {label.color.r, label.color.g, label.color.b, label.color.a * opacity});
    }
}

} // namespace wb
