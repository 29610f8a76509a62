/*
 * Puts the interface on the screen and passes pointer events to it. A render hook calls Draw,
 * which fits the interface to the renderer's size, builds its quads and asks TextureFor for the
 * texture of each, then draws the joysticks on top. TextureFor uploads on demand and again
 * whenever an image's version changes; a new atlas also renews the glyph sheet used for text in
 * the world. Fonts must be loaded before the first atlas upload, an order the constructor keeps.
 */
#include "app/InterfaceView.h"

#include "platform/input/Input.h"
#include "platform/input/Joystick.h"
#include "platform/input/PointerInput.h"
#include "platform/render/RenderHost.h"
#include "platform/render/RenderModule.h"
#include "platform/ui/UiModule.h"

#include <SDL.h>

namespace wb::app {

namespace {
constexpr int MOUSE_POINTER = 0;
constexpr int FIRST_FINGER_POINTER = 1;
// Labels in the world are a few tens of pixels tall on a phone: drawn from this baked size they stay
// sharp when scaled a little either way.
constexpr float WORLD_TEXT_PIXELS = 48.0f;

/// The bold face's glyphs in the atlas, in ems, for the text the renderer draws in the world.
render::GlyphSheet WorldGlyphs(const ui::UiAtlas& atlas, render::TextureId texture) {
    render::GlyphSheet sheet;
    const ui::FontFace* face = atlas.Face(true);
    // The atlas sides are divisors below, so an empty atlas returns early, as does a missing bold
    // face.
    if (!face || atlas.Width() <= 0 || atlas.Height() <= 0)
        return sheet;
    const int sizeIndex = ui::FontFace::BakedSizeFor(WORLD_TEXT_PIXELS);
    // Dividing by the baked size turns pixels into ems: at a baked size of 48, a box 24 pixels
    // wide becomes 0.5 em.
    const float baked = ui::BAKED_SIZES[static_cast<std::size_t>(sizeIndex)];
    const auto w = static_cast<float>(atlas.Width());
    const auto h = static_cast<float>(atlas.Height());
    for (char c = render::GlyphSheet::FIRST; c <= render::GlyphSheet::LAST; ++c) {
        const int slot = ui::FontFace::Slot(static_cast<char32_t>(c));
        const ui::BakedGlyph& b = face->Glyph(sizeIndex, slot);
        render::SheetGlyph& g = sheet.glyphs[static_cast<std::size_t>(c - render::GlyphSheet::FIRST)];
        // Position and extent as fractions of the atlas: x0 = 64 and x1 = 96 in a width of 512
        // give 0.125 and 0.0625.
        g.uv = {static_cast<float>(b.x0) / w, static_cast<float>(b.y0) / h,
                static_cast<float>(b.x1 - b.x0) / w, static_cast<float>(b.y1 - b.y0) / h};
        // Baked boxes stand on the pen with y down; the sheet's stand on it with y up.
        g.offset = glm::vec2(b.xoff, -b.yoff2) / baked;
        // With yoff = -30 and yoff2 = 6 the box is 36 pixels tall and its offset is -6: it starts
        // 6 below the pen's line and reaches 30 above it.
        g.size = glm::vec2(b.xoff2 - b.xoff, b.yoff2 - b.yoff) / baked;
        g.advance = face->Advance(slot, 1.0f);
    }
    sheet.texture = texture;
    sheet.ready = true;
    return sheet;
}
} // namespace

InterfaceView::InterfaceView(Engine& e, RenderHost& h, const std::filesystem::path& assets)
    : engine(e), host(h) {
    UiModule& ui = engine.Module<UiModule>();
    ui.LoadFont(
        {(assets / "fonts/DejaVuSans.ttf").string(), (assets / "fonts/DejaVuSans-Bold.ttf").string()});
    // The test captures the module and not this view, so the destructor can leave it installed.
    engine.Module<Input>().SetInterfaceHitTest([&ui](glm::vec2 pixel) { return ui.HitsInteractable(pixel); });
    // The hook captures this view, so the destructor has to remove it.
    hook = engine.AddHook(Phase::Render, RENDER_ORDER_UI, [this] { Draw(); });
    TextureFor(0); // the world's labels are drawn from the atlas before the interface is
}

InterfaceView::~InterfaceView() {
    engine.RemoveHook(hook);
    // The sheet names the atlas texture uploaded here; an empty one stops the renderer from using
    // it once the view is gone.
    engine.Module<RenderModule>().SetGlyphSheet({});
}

void InterfaceView::HandleEvent(const SDL_Event& e) {
    UiModule& ui = engine.Module<UiModule>();
    const render::Window* window = host.GetWindow();
    const float scale = window ? window->PixelScale() : 1.0f;
    if (const auto event = DecodePointerInput(e, scale, {ui.ScreenWidth(), ui.ScreenHeight()})) {
        // SDL's finger ids are 64-bit, so they are folded into a small range above the mouse's 0:
        // finger 12345 becomes pointer 346.
        const int id =
            event->finger ? FIRST_FINGER_POINTER + static_cast<int>(event->fingerId % 1000) : MOUSE_POINTER;
        switch (event->kind) {
        case PointerInput::Kind::Down:
            ui.PointerDown(event->pixel, id);
            return;
        case PointerInput::Kind::Move:
            ui.PointerMove(event->pixel, id);
            return;
        case PointerInput::Kind::Up:
            ui.PointerUp(event->pixel, id);
            return;
        }
    }
    // The release of a held button or finger may never arrive once focus is lost, so open presses
    // are cancelled.
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        ui.CancelPointers();
}

// Number 0 is the atlas and n is sprite image n - 1, so 3 reads images[2].
render::TextureId InterfaceView::TextureFor(int uiTexture) {
    UiModule& ui = engine.Module<UiModule>();
    render::Canvas2D& canvas = host.GetRenderer().Canvas();
    if (uiTexture == 0) {
        const auto& atlas = ui.Atlas();
        if (atlas.Version() != atlasVersion) {
            if (atlasTexture)
                canvas.DestroyTexture(atlasTexture);
            atlasTexture = canvas.UploadTexture(atlas.Width(), atlas.Height(), render::TextureFormat::R8,
                                                atlas.Pixels().data());
            atlasVersion = atlas.Version();
            // The sheet holds the texture's id and coordinates within it, so it must change with
            // each upload; the old one would point at a destroyed texture.
            engine.Module<RenderModule>().SetGlyphSheet(WorldGlyphs(atlas, atlasTexture));
        }
        return atlasTexture;
    }
    const auto& images = ui.SpriteImages();
    const auto index = static_cast<std::size_t>(uiTexture - 1);
    // An unknown number draws in plain white. A negative one ends up here too, since the cast
    // makes it huge.
    if (index >= images.size())
        return render::WHITE_TEXTURE;
    // Kept parallel to the images. New entries start at version -1 with no texture, which leads to
    // their first upload below.
    if (sprites.size() < images.size())
        sprites.resize(images.size());
    SpriteTexture& t = sprites[index];
    if (t.version != images[index].version) {
        if (t.id)
            canvas.DestroyTexture(t.id);
        t.id = canvas.UploadTexture(images[index].width, images[index].height, render::TextureFormat::Rgba8,
                                    images[index].rgba.data());
        t.version = images[index].version;
    }
    return t.id;
}

void InterfaceView::Draw() {
    UiModule& ui = engine.Module<UiModule>();
    render::Renderer& renderer = host.GetRenderer();
    // The drawable's size is known for sure only once the renderer has drawn into it.
    if (ui.ScreenWidth() != renderer.Width() || ui.ScreenHeight() != renderer.Height())
        ui.SetScreenSize(renderer.Width(), renderer.Height());
    render::Canvas2D& canvas = renderer.Canvas();
    // Built after the size is updated, so the quads match the current drawable.
    const UiDrawList& list = ui.BuildDrawList();
    bool clipped = false;
    UiClip clip;
    for (const UiQuad& q : list.quads) {
        // The scissor is set for the first quad and then only when the clip changes: ten quads in
        // a row with one clip set it once.
        if (!clipped || q.clip.x != clip.x || q.clip.y != clip.y || q.clip.width != clip.width ||
            q.clip.height != clip.height) {
            clip = q.clip;
            clipped = true;
            canvas.SetScissor({clip.x, clip.y, clip.width, clip.height});
        }
        canvas.DrawQuad(q.corners, q.color, TextureFor(q.texture), {q.uv.x, q.uv.y, q.uv.z, q.uv.w});
    }
    // Otherwise the last quad's clip would also cut off the joysticks.
    if (clipped)
        canvas.ClearScissor();
    DrawJoysticks();
}

void InterfaceView::DrawJoysticks() {
    UiModule& ui = engine.Module<UiModule>();
    const Sprite* disc = nullptr;
    for (const auto& [name, sprite] : ui.Atlas().BuiltInSprites())
        if (name == "Circle")
            disc = &sprite;
    // Base and knob are both this one sprite, stretched, so without it there is nothing to draw.
    if (!disc)
        return;
    render::Canvas2D& canvas = host.GetRenderer().Canvas();
    const render::TextureId texture = TextureFor(0);
    const float height = static_cast<float>(host.GetRenderer().Height());
    const render::Rect uv{disc->uv.x, disc->uv.y, disc->uv.z, disc->uv.w};
    for (Joystick* stick : engine.FindComponents<Joystick>()) {
        const JoystickVisual v = stick->Control().Visual();
        if (!v.visible)
            continue;
        // The stick is measured in window pixels with y down; the canvas has y up.
        const glm::vec2 centre{v.centre.x, height - v.centre.y};
        // For a height of 960, a centre at y = 800 becomes 160, and a knob offset of -20, which is
        // upwards in the window, puts the knob at 180.
        const glm::vec2 knob{centre.x + v.knobOffset.x, centre.y - v.knobOffset.y};
        const float r = v.radius;
        canvas.DrawQuad({centre.x - r, centre.y - r, 2 * r, 2 * r}, {1.0f, 1.0f, 1.0f, 0.18f}, texture, uv);
        // The knob scales with the stick: a radius of 100 gives a base 200 wide and a knob 90
        // wide, drawn second and less transparent so that it stands out.
        const float k = r * 0.45f;
        canvas.DrawQuad({knob.x - k, knob.y - k, 2 * k, 2 * k}, {1.0f, 1.0f, 1.0f, 0.55f}, texture, uv);
    }
}

} // namespace wb::app
