#pragma once
#include <glm/glm.hpp>

namespace wb {

/// What a component hears about one pointer (mouse or finger).
struct PointerEvent {
    int pointerId = 0;
    /// Where the pointer is, screen pixels (origin bottom-left, y up); RectTransform::ScreenToLocal maps it.
    glm::vec2 position{0.0f};
    /// Movement since this pointer's previous event.
    glm::vec2 delta{0.0f};
    /// Where it went down.
    glm::vec2 pressPosition{0.0f};
    /// It has moved past the drag threshold since it went down.
    bool dragging = false;
};

// A component takes pointer events by deriving from these. A press goes to the topmost graphic under
// the pointer that takes presses (raycast target) and from there up the hierarchy to the first object
// with a handler of the kind; every handler of that kind on that object hears it. Drags go to the
// object that took the press's drag; a release goes where the press went.

/// The pointer went down on this element.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// The pointer that went down on this element came up (wherever it is now).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// The pointer went down and came up on this element, and no other element took its drag.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// The pointer that went down on this element moved past the drag threshold.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

/// The dragging pointer moved. An element becomes the drag's target by handling this.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

/// The dragging pointer came up.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

} // namespace wb
