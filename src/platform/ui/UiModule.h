#pragma once
#include "platform/scene/Engine.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/QuadSink.h"
#include "platform/ui/UiAtlas.h"

#include <array>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace wb {

class Canvas;
class Graphic;
class RectTransform;
class Selectable;

/// A step of keyboard or gamepad focus.
enum class UiDirection { Up, Down, Left, Right };

/// An RGBA picture added as a sprite; UiQuad::texture k names SpriteImages()[k - 1].
struct UiSpriteImage {
    std::string name;
    int width = 0;
    int height = 0;
    /// Rows from the top, four bytes a pixel.
    std::vector<std::uint8_t> rgba;
    /// Grows each time the pixels are replaced.
    int version = 0;
};

/// The engine's interface: lays out the canvases for the screen size, lists their quads for the
/// renderer, and routes pointer events to the elements under the pointer.
///
/// The app feeds it and draws it:
///
///     ui.LoadFont({assets + "/fonts/DejaVuSans.ttf", ""});
///     ui.SetScreenSize(w, h);                          // at start and on every resize
///     ui.PointerDown(pixel, id); PointerMove; PointerUp // mouse button 1 and each finger
///     const UiDrawList& list = ui.BuildDrawList();     // each frame, over the world
///     for (const UiQuad& q : list.quads)               // scissor to q.clip when it changes
///         canvas2D.DrawQuad(q.corners, q.color, textureOf[q.texture], {q.uv.x, q.uv.y, q.uv.z, q.uv.w});
///
/// Pointer positions are window pixels (origin top-left, y down, as the window system reports
/// them). Screen points given to components (PointerEvent, RectTransform) and the draw list are
/// pixels with the origin bottom-left, y up, like the cameras'. Texture 0 is Atlas() (R8, rows top
/// first, upload again when its Version() changes); texture k is SpriteImages()[k - 1] (RGBA).
class UiModule final : public EngineModule {
public:
    explicit UiModule(Engine& engine);
    ~UiModule() override;
    UiModule(const UiModule&) = delete;
    UiModule& operator=(const UiModule&) = delete;

    /// Reads the fonts and bakes the atlas anew; false (logged) when the regular face cannot be read.
    bool LoadFont(const ui::FontFiles& files);

    /// Size of the drawable surface in pixels. 720 x 1280 until set.
    void SetScreenSize(int width, int height);
    [[nodiscard]] int ScreenWidth() const { return screenWidth; }
    [[nodiscard]] int ScreenHeight() const { return screenHeight; }
    /// Pixels a pressed pointer must travel before its drag begins.
    void SetDragThreshold(float pixels) { dragThreshold = pixels; }

    /// A pointer (mouse button or finger `pointerId`) went down, moved, or came up at a window pixel.
    void PointerDown(glm::vec2 windowPixel, int pointerId = 0);
    void PointerMove(glm::vec2 windowPixel, int pointerId = 0);
    void PointerUp(glm::vec2 windowPixel, int pointerId = 0);
    /// Lets go of every pointer without clicks (the window lost focus); drags hear their end.
    void CancelPointers();
    /// The screen point (origin bottom-left, y up) at the centre of a window pixel (origin top-left, y down).
    [[nodiscard]] glm::vec2 WindowToScreen(glm::vec2 windowPixel) const;

    /// Whether a press at the window pixel would be taken by an interactable element (a button, a
    /// slider, any pointer handler not locked by a canvas group), so the joystick leaves it alone.
    [[nodiscard]] bool HitsInteractable(glm::vec2 windowPixel);
    /// The object of the topmost raycast-target graphic under the window pixel, or null.
    [[nodiscard]] GameObject* Raycast(glm::vec2 windowPixel);

    /// Keyboard and gamepad focus. The controls that can take it are the interactable, navigable ones
    /// that a press at their centre would reach (so a modal window's controls hide those under it).
    /// The first step shows the focus ring on the first control in reading order; later steps move it
    /// to the nearest control that way, or step a focused slider by a tenth of its range (left, right).
    /// False when nothing could take the step.
    bool Navigate(UiDirection direction);
    /// Clicks the focused button (showing the focus first when it is hidden). False when nothing acted.
    bool Submit();
    /// Clicks the first reachable button marked `cancel` (a window's Back or Resume). False when none.
    bool Cancel();
    /// The focused control while the ring shows and it can take the focus, or null.
    [[nodiscard]] Selectable* Focused();
    /// Moves the focus to `control` and shows the ring.
    void Focus(Selectable& control);

    /// Lays every canvas out for the current screen size (queries and BuildDrawList do it themselves).
    void Layout();
    /// Lays out and lists every quad of the interface in draw order. Valid until the next call.
    const UiDrawList& BuildDrawList();

    /// The interface's R8 texture (font glyphs and built-in sprites); quads with texture 0 sample it.
    [[nodiscard]] const ui::UiAtlas& Atlas() const { return atlas; }
    /// Adds (or replaces the pixels of) an RGBA sprite that images can name.
    void AddSprite(const std::string& name, int width, int height, std::vector<std::uint8_t> rgba,
                   glm::vec4 border = glm::vec4(0.0f));
    [[nodiscard]] const std::vector<UiSpriteImage>& SpriteImages() const { return images; }

private:
    friend class Canvas;
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

    /// Effective canvas-group state on the way down the hierarchy.
    struct GroupState {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    /// One graphic to draw and hit-test, in draw order.
    struct Element {
        Graphic* graphic;
        const RectTransform* rect;
        float alpha;
        bool blocksRaycasts;
        UiClip clip;
    };
    struct TintRequest {
        Selectable* selectable;
        bool groupsAllow;
    };
    struct PointerState {
        int id = 0;
        bool down = false;
        bool dragging = false;
        bool eligibleForClick = false;
        glm::vec2 position{0.0f};
        glm::vec2 pressPosition{0.0f};
        Handle<GameObject> press;
        Handle<GameObject> drag;
    };

    /// What the layout looks for in a component, as bits of Kind.
    enum Kind : std::uint8_t { RECT = 1, GROUP = 2, GRAPHIC = 4, SELECTABLE = 8 };
    /// The kinds of a component's type, learnt once per type (casting every component each layout costs).
    std::uint8_t KindsOf(Component& component);

    void LayoutCanvas(Canvas& canvas);
    void LayoutObject(GameObject& object, const UiRect& parentRect, const glm::mat3& parentToScreen,
                      GroupState state, UiClip clip, bool canvasRoot);
    void RefreshSprites();

    [[nodiscard]] GameObject* HitObject(glm::vec2 screen) const;
    /// The controls that can take the focus in the current layout, in draw order.
    [[nodiscard]] std::vector<Selectable*> FocusCandidates() const;
    /// The focused control when the ring shows and it is among `candidates`, else null.
    [[nodiscard]] Selectable* FocusAmong(const std::vector<Selectable*>& candidates) const;
    /// Shows the ring, on the first candidate in reading order when the focused one is not among them.
    Selectable* SettleFocus(const std::vector<Selectable*>& candidates);
    void EmitFocusRing(ui::QuadSink& sink);
    [[nodiscard]] PointerState* Find(int pointerId);
    [[nodiscard]] static PointerEvent EventOf(const PointerState& s, glm::vec2 delta);
    void Release(PointerState& s, glm::vec2 screen, bool allowClick);

    int screenWidth = 720;
    int screenHeight = 1280;
    float dragThreshold = 10.0f;
    ui::UiAtlas atlas;
    ui::SpriteTable sprites;
    std::vector<UiSpriteImage> images;
    std::vector<Canvas*> canvases; // enabled, in order of enabling
    std::vector<Canvas*> sortedCanvases;
    std::vector<Element> elements;
    std::vector<TintRequest> tints;
    std::unordered_map<const std::type_info*, std::uint8_t> kinds;
    std::array<PointerState, 10> pointers{};
    Handle<Selectable> focus;
    /// Screen centre of the focused control when it was last seen there.
    std::optional<glm::vec2> focusAt;
    /// The ring shows from the first key or button step until the next pointer press.
    bool focusShown = false;
    UiDrawList drawList;
};

} // namespace wb
