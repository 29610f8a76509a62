#pragma once
#include "platform/core/Event.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"

#include <glm/vec3.hpp>

/// What the two horizontal swipe detectors share: the event they raise and their scene data.
class SwipeDetector : public wb::Component {
public:
    /// Raised at the end of a swipe with its side: -1 left, 1 right, 0 too short.
    wb::Event<SwipeDetector&, int> OnEndDragHandler;
    /// Least travel (world units) that counts as a swipe.
    float SwipeLimit = 1.5f;
    /// Turns pointer pixels into world points.
    wb::Handle<wb::Camera> Camera;
    /// Drag the parent object instead of this one.
    bool MoveParent = false;
    float dragStartOffset = 0.0f;
    float dragStartOffsetParent = 0.0f;
    glm::vec3 startPos{0.0f};
    glm::vec3 startPosParent{0.0f};
};

/// Drags its object (or its parent) along world x with the pointer, and at the end of the drag
/// tells whether it was moved further than `SwipeLimit` to either side. It does not move the object
/// back; the receiver decides.
class SwipeController : public SwipeDetector,
                        public wb::IBeginDragHandler,
                        public wb::IDragHandler,
                        public wb::IEndDragHandler {
public:
    SwipeController() { SetFrameSteps(0); }

    void OnBeginDrag(const wb::PointerEvent& event) override;
    void OnDrag(const wb::PointerEvent& event) override;
    void OnEndDrag(const wb::PointerEvent& event) override;

protected:
    void Start() override;

private:
    [[nodiscard]] wb::Transform* Parent() const { return GetTransform().Parent(); }
    [[nodiscard]] bool PointerX(const wb::PointerEvent& event, float& x) const;
};

/// Watches the primary pointer by itself, without interface events: after a press, the first
/// horizontal movement raises the side it went to (1 or -1). Letting go does not end the press.
class InputSwipeController : public SwipeDetector {
public:
    InputSwipeController() { SetFrameSteps(FRAME_UPDATE); }

    bool pressedNow = false;

protected:
    void Update() override;
};
