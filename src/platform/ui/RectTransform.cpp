/*
 * Lays an element out in its parent's rectangle and converts between its own space and the screen.
 * Layout remembers the position it wrote into the Transform; a later difference means other code
 * moved the element, and that move becomes the new anchored position.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/Transform.h"

#include <cmath>

namespace wb {

glm::vec2 RectTransform::AnchoredPosition() const {
    const glm::vec2 local(GetTransform().LocalPosition());
    // Moved since the last layout: with reference 100 and written 130, a Transform now at 150
    // reads as 50.
    if (placed && local != writtenPosition)
        return local - lastReference;
    return anchoredPosition;
}

void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    anchoredPosition = v;
    if (!placed)
        return;
    // Keep the Transform in step at once, so code reading it before the next layout sees the move.
    Transform& t = GetTransform();
    writtenPosition = lastReference + v;
    t.SetLocalPosition({writtenPosition, t.LocalPosition().z});
}

glm::vec2 RectTransform::AnchorReference(const UiRect& parentRect) const {
    const glm::vec2 lo = parentRect.min + anchorMin * parentRect.size;
    const glm::vec2 hi = parentRect.min + anchorMax * parentRect.size;
    return lo + (hi - lo) * pivot;
}

void RectTransform::Place(const UiRect& parentRect, const glm::mat3& parentToScreen) {
    Transform& t = GetTransform();
    const glm::vec3 local = t.LocalPosition();
    const glm::vec2 reference = AnchorReference(parentRect);
    // Must be tested before writtenPosition is overwritten below. Before the first layout nothing
    // has been written, so the stored anchoredPosition wins over the Transform's.
    if (placed && glm::vec2(local) != writtenPosition)
        anchoredPosition = glm::vec2(local) - reference;

    // Equal anchors leave sizeDelta as the size; anchors 0 and 1 with delta -20 in a 400 parent
    // give 380.
    const glm::vec2 size = (anchorMax - anchorMin) * parentRect.size + sizeDelta;
    rect = {-pivot * size, size};
    const glm::vec2 position = reference + anchoredPosition;
    if (position != glm::vec2(local))
        t.SetLocalPosition({position, local.z});
    writtenPosition = position;
    lastReference = reference;
    placed = true;
    toScreen = parentToScreen * ui::Pose(position, t.LocalRotation(), t.LocalScale());
}

void RectTransform::PlaceAsCanvas(const UiRect& canvasRect, const glm::mat3& canvasToScreen) {
    rect = canvasRect;
    toScreen = canvasToScreen;
    placed = true;
    // Recorded without moving the Transform, so its present position does not count as a move.
    writtenPosition = glm::vec2(GetTransform().LocalPosition());
}

std::optional<glm::vec2> RectTransform::ScreenToLocal(glm::vec2 screen) const {
    // Near zero when either axis is scaled to nothing; the map then has no usable inverse.
    const float det = toScreen[0][0] * toScreen[1][1] - toScreen[1][0] * toScreen[0][1];
    if (std::abs(det) < 1e-12f)
        return std::nullopt;
    return ui::Apply(glm::inverse(toScreen), screen);
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
    const auto local = ScreenToLocal(screen);
    return local && rect.Contains(*local);
}

std::array<glm::vec2, 4> RectTransform::ScreenCorners() const {
    const glm::vec2 lo = rect.min;
    const glm::vec2 hi = rect.Max();
    return {ui::Apply(toScreen, lo), ui::Apply(toScreen, {lo.x, hi.y}), ui::Apply(toScreen, hi),
            ui::Apply(toScreen, {hi.x, lo.y})};
}

} // namespace wb
