#pragma once
#include "platform/render/LabelPool.h"
#include "platform/scene/Component.h"
#include "platform/serialize/TypeRegistry.h"

#include <string_view>

namespace wb {

namespace render {
class CameraView;
struct GlyphSheet;
class Canvas2D;
} // namespace render

/// Short texts shown at points of the world (damage dealt, a pickup's worth) that pop, rise and fade
/// over the world and under the interface, facing the screen at the same size however far away.
/// Their glyphs come from the sheet the render module was handed (`RenderModule::SetGlyphSheet`); all
/// of them, outlines included, go to the device in one 2D call.
class FloatingLabels : public Component {
public:
    FloatingLabels() { SetFrameSteps(FRAME_UPDATE); }

    /// Most labels at once; one more takes the place of the oldest. A change drops the labels shown.
    int capacity = 40;
    /// Seconds a label shows (game time: they hold still while the game is paused).
    float lifetime = 0.8f;
    /// How far (m) a label rises over its life.
    float rise = 1.1f;
    /// Share of the life, at its end, over which a label fades out.
    float fade = 0.45f;
    /// Em height as a fraction of the view's height.
    float size = 0.03f;
    /// A label starts (and restarts when changed) this much larger, and shrinks to its size in `popTime` s.
    float pop = 0.35f;
    float popTime = 0.12f;
    /// Drawn round every glyph, `outlineWidth` ems thick.
    Color outline{0.0f, 0.0f, 0.0f, 0.85f};
    float outlineWidth = 0.07f;

    /// Shows `text` at `at` in `color`, `scale` times the size.
    render::LabelId Show(const glm::vec3& at, std::string_view text, const render::Color& color,
                         float scale = 1.0f);
    /// Changes a shown label and pops it again; false when it is gone.
    bool Change(render::LabelId id, std::string_view text, const render::Color& color, float scale = 1.0f);
    [[nodiscard]] const render::LabelPool& Pool() const { return pool; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;

private:
    void FitPool();
    void Draw();
    void DrawView(const render::CameraView& view, const render::GlyphSheet& sheet, render::Canvas2D& canvas);

    render::LabelPool pool;
    int hook = -1;
};

} // namespace wb
