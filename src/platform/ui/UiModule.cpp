/*
 * Lays out the canvases and turns their graphics into one draw list. Layout walks each outermost
 * canvas depth-first, placing rectangles and collecting graphics and tint requests; BuildDrawList
 * then lets each collected graphic emit its quads in that order. The collected entries are raw
 * pointers into the scene, so they are rebuilt from scratch by every Layout.
 */
#include "platform/ui/UiModule.h"

#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

#include <algorithm>

namespace wb {
namespace {

// Such a canvas is reached by the outer canvas's walk; laying it out as a root too would list its
// graphics twice. A disabled outer canvas does not count.
bool InsideAnotherCanvas(const Canvas& canvas) {
    for (const Transform* t = canvas.GetTransform().Parent(); t; t = t->Parent())
        if (const auto* outer = t->Owner().GetComponent<Canvas>(); outer && outer->Enabled())
            return true;
    return false;
}

} // namespace

UiModule::UiModule(Engine& /*engine*/) {
    RefreshSprites();
}

UiModule::~UiModule() = default;

bool UiModule::LoadFont(const ui::FontFiles& files) {
    // A build redraws the built-in sprites at a new atlas height, even when it fails, so their
    // texture rectangles must be registered again whatever the result.
    const bool loaded = atlas.Build(files);
    RefreshSprites();
    return loaded;
}

void UiModule::RefreshSprites() {
    for (const auto& [name, sprite] : atlas.BuiltInSprites())
        sprites.Set(name, sprite);
}

void UiModule::SetScreenSize(int width, int height) {
    // At least one pixel each way, so a window shrunk to nothing does not bring a zero size into
    // the scaling.
    screenWidth = std::max(width, 1);
    screenHeight = std::max(height, 1);
}

void UiModule::AddSprite(const std::string& name, int width, int height, std::vector<std::uint8_t> rgba,
                         glm::vec4 border) {
    // The casts come before the multiplication so that large sizes do not overflow int. A rejected
    // picture leaves an existing sprite of that name as it was.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        log::Error("Interface: sprite \"{0}\" needs {1} x {2} x 4 bytes, got {3}", name, width, height,
                   rgba.size());
        return;
    }
    // A known name reuses its entry, so its texture number stays the same and only the version
    // tells that the pixels changed.
    auto it =
        std::find_if(images.begin(), images.end(), [&](const UiSpriteImage& i) { return i.name == name; });
    if (it == images.end()) {
        it = images.emplace(images.end());
        it->name = name;
    }
    it->width = width;
    it->height = height;
    it->rgba = std::move(rgba);
    ++it->version;
    Sprite s;
    // Number 0 is the atlas, so the third image, at index 2, becomes texture 3.
    s.texture = static_cast<UiTexture>(it - images.begin()) + 1;
    s.size = {static_cast<float>(width), static_cast<float>(height)};
    s.border = border;
    sprites.Set(name, s);
}

void UiModule::AddCanvas(Canvas& canvas) {
    if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end())
        canvases.push_back(&canvas);
}

void UiModule::RemoveCanvas(Canvas& canvas) {
    std::erase(canvases, &canvas);
}

void UiModule::Layout() {
    elements.clear();
    tints.clear();
    // Sorting a copy keeps the order of enabling in canvases, which decides between equal sort
    // orders.
    sortedCanvases.assign(canvases.begin(), canvases.end());
    // Insertion sort: stable, in place, and there are only a few canvases.
    for (std::size_t i = 1; i < sortedCanvases.size(); ++i)
        for (std::size_t j = i; j > 0 && sortedCanvases[j - 1]->sortOrder > sortedCanvases[j]->sortOrder; --j)
            std::swap(sortedCanvases[j - 1], sortedCanvases[j]);
    for (Canvas* canvas : sortedCanvases)
        if (canvas->IsActiveAndEnabled() && !InsideAnotherCanvas(*canvas))
            LayoutCanvas(*canvas);
    // Tints are set after the whole walk: a control may tint a graphic that comes later in it.
    for (const Element& e : elements)
        e.graphic->tint = Color{};
    // The reset above has to come first, or a graphic would keep the tint of a control that no
    // longer targets it. If two controls tint one graphic, the later one in the walk wins.
    for (const TintRequest& t : tints)
        if (Graphic* g = t.selectable->TintTarget())
            g->tint = t.selectable->Tint(t.groupsAllow);
}

// The answer depends only on the component's dynamic type, so it can be cached by type. Types of
// no interest are stored as 0 and cost one lookup from then on.
std::uint8_t UiModule::KindsOf(Component& component) {
    const std::type_info* type = &typeid(component);
    auto it = kinds.find(type);
    if (it != kinds.end())
        return it->second;
    std::uint8_t k = 0;
    k |= dynamic_cast<RectTransform*>(&component) ? RECT : 0;
    k |= dynamic_cast<CanvasGroup*>(&component) ? GROUP : 0;
    k |= dynamic_cast<Graphic*>(&component) ? GRAPHIC : 0;
    k |= dynamic_cast<Selectable*>(&component) ? SELECTABLE : 0;
    return kinds.emplace(type, k).first->second;
}

void UiModule::LayoutCanvas(Canvas& canvas) {
    const glm::vec2 screen(static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    const auto* scaler = canvas.Owner().GetComponent<CanvasScaler>();
    canvas.scaling =
        scaler ? scaler->Compute(screen)
               : ComputeCanvasScaling(DEFAULT_REFERENCE_RESOLUTION, CanvasScaleMode::Letterbox, 0.0f, screen);
    const CanvasScaling& s = canvas.scaling;
    // Canvas space has its origin at the centre. With a size of 720 x 1280, a scale of 1.5 and a
    // 1080 x 1920 viewport at the screen's corner, the canvas corner (-360, -640) scales to (-540,
    // -960) and moves by (540, 960) to (0, 0).
    const UiRect rect{-0.5f * s.size, s.size};
    const glm::mat3 toScreen = ui::Translation(s.viewport.Center()) * ui::Scaling(s.scale);
    LayoutObject(canvas.Owner(), rect, toScreen, GroupState{}, ui::ClipOf(s.viewport), true);
}

// Handles one object, then its children, handing down the rectangle, the transform and the group
// state. State is passed by value, so a group affects its own object and descendants but not its
// siblings.
void UiModule::LayoutObject(GameObject& object, const UiRect& parentRect, const glm::mat3& parentToScreen,
                            GroupState state, UiClip clip, bool canvasRoot) {
    RectTransform* rt = nullptr;
    Graphic* graphic = nullptr;
    for (const auto& c : object.Components()) {
        Component* component = c.get();
        const std::uint8_t k = component->IsAlive() ? KindsOf(*component) : 0;
        // The kinds are known, so the casts below are plain downcasts.
        if (k & RECT) {
            // The first rectangle counts, even a disabled one, since this comes before the check
            // for enabled components.
            rt = rt ? rt : static_cast<RectTransform*>(component);
            continue;
        }
        if (!k || !component->Enabled())
            continue;
        // Nested groups combine: alphas of 0.5 and 0.5 give 0.25, and a flag switched off by an
        // outer group cannot be switched on again further down.
        if (k & GROUP) {
            const auto* group = static_cast<CanvasGroup*>(component);
            state.alpha *= group->alpha;
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        }
        if ((k & GRAPHIC) && !graphic)
            graphic = static_cast<Graphic*>(component);
        if (k & SELECTABLE)
            tints.push_back({static_cast<Selectable*>(component), true});
    }
    // Tints pushed above were made before this object's group was known; settle them now.
    for (auto it = tints.rbegin(); it != tints.rend() && &it->selectable->Owner() == &object; ++it)
        it->groupsAllow = state.interactable;

    UiRect rect = parentRect;
    glm::mat3 toScreen = parentToScreen;
    // The root's rectangle comes from the canvas scaling, so it is set as given and not placed
    // within a parent.
    if (canvasRoot) {
        if (rt)
            rt->PlaceAsCanvas(rect, toScreen);
    } else if (rt) {
        rt->Place(parentRect, parentToScreen);
        rect = rt->Rect();
        toScreen = rt->LocalToScreen();
    } else {
        // No rectangle of its own: a plain container whose children share its parent's rectangle.
        const Transform& t = object.GetTransform();
        toScreen = parentToScreen * ui::Pose(glm::vec2(t.LocalPosition()), t.LocalRotation(), t.LocalScale());
    }
    // Added before the children are visited, so children draw over their parent and later siblings
    // over earlier ones. A graphic without a RectTransform is not drawn.
    if (graphic && rt)
        elements.push_back({graphic, rt, state.alpha, state.blocksRaycasts, clip});
    // An inactive child is skipped with everything below it.
    for (Transform* child : object.GetTransform().Children())
        if (child->Owner().ActiveInHierarchy())
            LayoutObject(child->Owner(), rect, toScreen, state, clip, false);
}

const UiDrawList& UiModule::BuildDrawList() {
    Layout();
    drawList.quads.clear();
    drawList.screenWidth = screenWidth;
    drawList.screenHeight = screenHeight;
    ui::QuadSink sink(drawList, atlas, sprites);
    for (const Element& e : elements) {
        const Color& c = e.graphic->color;
        const Color& t = e.graphic->tint;
        // Tint and group alpha multiply the graphic's own colour: alpha 0.8 in a group at 0.5
        // draws at 0.4. Fully transparent graphics emit nothing but stay in elements.
        const glm::vec4 color(c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a * e.alpha);
        if (color.a <= 0.0f)
            continue;
        // Sets the rectangle, colour and clip for the quads that follow, so it must come before
        // Emit, which reads the rectangle back from the sink.
        sink.Begin(*e.rect, color, e.clip);
        e.graphic->Emit(sink);
    }
    // Comes last so that the ring lies over every canvas.
    if (focusShown)
        EmitFocusRing(sink);
    return drawList;
}

} // namespace wb
