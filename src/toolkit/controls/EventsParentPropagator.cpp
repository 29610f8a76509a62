/*
 * Passes each of the five pointer events received here to the handlers of the same kind on the
 * parent's object. Every method wraps its call in a lambda and leaves the lookup to one shared
 * template, so the event itself goes on unchanged.
 */
#include "toolkit/controls/EventsParentPropagator.h"

#include "platform/ui/PointerDelivery.h"

namespace {

// An object without a parent drops the event.
template <class I, class F> void ToParent(const wb::Component& from, F&& deliver) {
    if (wb::Transform* parent = from.GetTransform().Parent())
        wb::DeliverToHandlers<I>(&parent->Owner(), deliver);
}

} // namespace

void EventsParentPropagator::OnPointerDown(const wb::PointerEvent& e) {
    ToParent<wb::IPointerDownHandler>(*this, [&](auto& h) { h.OnPointerDown(e); });
}

void EventsParentPropagator::OnPointerUp(const wb::PointerEvent& e) {
    ToParent<wb::IPointerUpHandler>(*this, [&](auto& h) { h.OnPointerUp(e); });
}

void EventsParentPropagator::OnBeginDrag(const wb::PointerEvent& e) {
    ToParent<wb::IBeginDragHandler>(*this, [&](auto& h) { h.OnBeginDrag(e); });
}

void EventsParentPropagator::OnDrag(const wb::PointerEvent& e) {
    ToParent<wb::IDragHandler>(*this, [&](auto& h) { h.OnDrag(e); });
}

void EventsParentPropagator::OnEndDrag(const wb::PointerEvent& e) {
    ToParent<wb::IEndDragHandler>(*this, [&](auto& h) { h.OnEndDrag(e); });
}
