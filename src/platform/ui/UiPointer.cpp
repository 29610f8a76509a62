// Pointer routing of the UiModule: presses, releases, clicks and drags.
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerDelivery.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiModule.h"

namespace wb {
namespace {

template <class I> bool HasHandler(const GameObject& object) {
    for (const auto& c : object.Components())
        if (c->IsAlive() && c->Enabled() && dynamic_cast<I*>(c.get()))
            return true;
    return false;
}

/// The first object from `from` up its parents with a handler of kind I.
template <class I> GameObject* HandlerAbove(GameObject* from) {
    for (Transform* t = from ? &from->GetTransform() : nullptr; t; t = t->Parent())
        if (HasHandler<I>(t->Owner()))
            return &t->Owner();
    return nullptr;
}

/// A handler object takes the press unless a canvas group locks it or it is a control switched off.
bool Accepts(const GameObject* object) {
    if (!object || !GroupsAllowInteraction(*object))
        return false;
    bool anySelectable = false;
    for (const auto& c : object->Components())
        if (const auto* s = dynamic_cast<const Selectable*>(c.get()); s && s->IsAlive() && s->Enabled()) {
            if (s->interactable)
                return true;
            anySelectable = true;
        }
    return !anySelectable;
}

} // namespace

glm::vec2 UiModule::WindowToScreen(glm::vec2 windowPixel) const {
    // Centres, so the top row of pixels lies inside elements that reach the top edge.
    return {windowPixel.x + 0.5f, static_cast<float>(screenHeight) - windowPixel.y - 0.5f};
}

GameObject* UiModule::HitObject(glm::vec2 screen) const {
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->blocksRaycasts && it->graphic->raycastTarget && it->clip.Contains(screen) &&
            it->rect->ContainsScreenPoint(screen))
            return &it->graphic->Owner();
    return nullptr;
}

GameObject* UiModule::Raycast(glm::vec2 windowPixel) {
    Layout();
    return HitObject(WindowToScreen(windowPixel));
}

bool UiModule::HitsInteractable(glm::vec2 windowPixel) {
    GameObject* hit = Raycast(windowPixel);
    if (!hit)
        return false;
    GameObject* press = HandlerAbove<IPointerDownHandler>(hit);
    if (!press)
        press = HandlerAbove<IPointerClickHandler>(hit);
    return Accepts(press) || Accepts(HandlerAbove<IDragHandler>(hit));
}

UiModule::PointerState* UiModule::Find(int pointerId) {
    for (PointerState& s : pointers)
        if (s.down && s.id == pointerId)
            return &s;
    return nullptr;
}

PointerEvent UiModule::EventOf(const PointerState& s, glm::vec2 delta) {
    return {s.id, s.position, delta, s.pressPosition, s.dragging};
}

void UiModule::PointerDown(glm::vec2 windowPixel, int pointerId) {
    focusShown = false;                        // the player went back to the pointer
    if (PointerState* stale = Find(pointerId)) // a release we never heard of
        Release(*stale, stale->position, false);
    PointerState* s = nullptr;
    for (PointerState& p : pointers)
        if (!p.down && !s)
            s = &p;
    if (!s)
        return; // more fingers than anyone can use
    const glm::vec2 at = WindowToScreen(windowPixel);
    *s = PointerState{};
    s->id = pointerId;
    s->down = true;
    s->position = s->pressPosition = at;

    Layout();
    GameObject* hit = HitObject(at);
    if (!hit)
        return;
    GameObject* press = HandlerAbove<IPointerDownHandler>(hit);
    if (!press)
        press = HandlerAbove<IPointerClickHandler>(hit);
    GameObject* drag = HandlerAbove<IDragHandler>(hit);
    // A locked group swallows the press: it reaches neither its elements nor what lies under them.
    s->press = press && GroupsAllowInteraction(*press) ? press : nullptr;
    s->drag = drag && GroupsAllowInteraction(*drag) ? drag : nullptr;
    s->eligibleForClick = !s->press.Empty();
    const PointerEvent e = EventOf(*s, glm::vec2(0.0f));
    DeliverToHandlers<IPointerDownHandler>(s->press, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
}

void UiModule::PointerMove(glm::vec2 windowPixel, int pointerId) {
    PointerState* s = Find(pointerId);
    if (!s)
        return;
    const glm::vec2 at = WindowToScreen(windowPixel);
    const glm::vec2 delta = at - s->position;
    s->position = at;
    if (!s->drag.Get())
        return;
    if (!s->dragging) {
        if (glm::distance(at, s->pressPosition) < dragThreshold)
            return;
        s->dragging = true;
        const Handle<GameObject> press = s->press;
        const Handle<GameObject> drag = s->drag;
        const PointerEvent e = EventOf(*s, delta);
        if (press.Get() != drag.Get()) {
            // Another element took the drag: the press is over for the one pressed, without a click.
            s->press.Reset();
            s->eligibleForClick = false;
            DeliverToHandlers<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        }
        DeliverToHandlers<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        if (!(s = Find(pointerId))) // a handler let go of the pointer
            return;
    }
    const PointerEvent e = EventOf(*s, delta);
    DeliverToHandlers<IDragHandler>(s->drag, [&](IDragHandler& h) { h.OnDrag(e); });
}

void UiModule::PointerUp(glm::vec2 windowPixel, int pointerId) {
    if (PointerState* s = Find(pointerId))
        Release(*s, WindowToScreen(windowPixel), true);
}

void UiModule::CancelPointers() {
    for (PointerState& s : pointers)
        if (s.down)
            Release(s, s.position, false);
}

void UiModule::Release(PointerState& slot, glm::vec2 screen, bool allowClick) {
    // Free the slot first: a handler may press again.
    PointerState s = slot;
    slot = PointerState{};
    const glm::vec2 delta = screen - s.position;
    s.position = screen;
    GameObject* clickTarget = nullptr;
    if (allowClick && s.eligibleForClick) {
        Layout();
        clickTarget = HandlerAbove<IPointerClickHandler>(HitObject(screen));
    }
    const PointerEvent e = EventOf(s, delta);
    DeliverToHandlers<IPointerUpHandler>(s.press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    if (clickTarget && clickTarget == s.press.Get() && GroupsAllowInteraction(*clickTarget))
        DeliverToHandlers<IPointerClickHandler>(s.press,
                                                [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    if (s.dragging)
        DeliverToHandlers<IEndDragHandler>(s.drag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
}

} // namespace wb
