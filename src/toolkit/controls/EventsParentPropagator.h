#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"

/// Hands the pointer events of its interface element on to its parent object, so a child element
/// does not swallow the presses and drags meant for the parent.
class EventsParentPropagator : public wb::Component,
                               public wb::IPointerDownHandler,
                               public wb::IPointerUpHandler,
                               public wb::IBeginDragHandler,
                               public wb::IDragHandler,
                               public wb::IEndDragHandler {
public:
    EventsParentPropagator() { SetFrameSteps(0); }

    void OnPointerDown(const wb::PointerEvent& event) override;
    void OnPointerUp(const wb::PointerEvent& event) override;
    void OnBeginDrag(const wb::PointerEvent& event) override;
    void OnDrag(const wb::PointerEvent& event) override;
    void OnEndDrag(const wb::PointerEvent& event) override;
};
