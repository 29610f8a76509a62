/*
 * Detects horizontal swipes in two ways. One class moves an object with the interface drag and
 * judges its final position, while the other polls the pointer and raises the side as soon as it
 * has moved.
 */
#include "toolkit/controls/SwipeController.h"

#include "platform/input/Input.h"
#include "toolkit/controls/PointerWorld.h"

#include <cmath>

void SwipeController::Start() {
    startPos = GetTransform().Position();
    if (Parent())
        startPosParent = Parent()->Position();
}

bool SwipeController::PointerX(const wb::PointerEvent& event, float& x) const {
    if (!Camera)
        return false;
    x = controls::PointerWorld(*Camera, event.position, GetTransform().Position()).x;
    return true;
}

void SwipeController::OnBeginDrag(const wb::PointerEvent& event) {
    float x = 0.0f;
    if (!PointerX(event, x))
        return;
    // Keeping the grab offset stops the object from jumping its centre to the pointer at the first
    // drag.
    dragStartOffset = x - GetTransform().Position().x;
    if (Parent())
        dragStartOffsetParent = x - Parent()->Position().x;
}

void SwipeController::OnDrag(const wb::PointerEvent& event) {
    float x = 0.0f;
    if (!PointerX(event, x))
        return;
    // Without a parent there is only this object to move.
    wb::Transform& moved = MoveParent && Parent() ? *Parent() : GetTransform();
    const glm::vec3 p = moved.Position();
    moved.SetPosition({x - (&moved == &GetTransform() ? dragStartOffset : dragStartOffsetParent), p.y, p.z});
}

void SwipeController::OnEndDrag(const wb::PointerEvent& /*event*/) {
    // Measured on this object even when the parent was dragged, since a child moves along with its
    // parent.
    const float d = GetTransform().Position().x - startPos.x;
    // With a limit of 1.5, a travel of -2 gives -1, and exactly 1.5 still gives 0.
    OnEndDragHandler.Invoke(*this, d < -SwipeLimit ? -1 : (d > SwipeLimit ? 1 : 0));
}

void InputSwipeController::Update() {
    const wb::InputState& input = GetEngine().Module<wb::Input>().State();
    const float pointerX = input.PointerPosition().x;
    // Scaled so that 96 dpi leaves the pixel distance as it is.
    const float a = pressedNow ? (pointerX - dragStartOffset) * input.Dpi() / 96.0f : 0.0f;
    if (!pressedNow) {
        if (input.PointerPressed()) {
            pressedNow = true;
            dragStartOffset = pointerX;
        }
        return;
    }
    if (std::abs(a) > 0.05f) {
        pressedNow = false;
        OnEndDragHandler.Invoke(*this, a > 0.0f ? 1 : -1);
    }
}
