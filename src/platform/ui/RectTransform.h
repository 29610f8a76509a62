#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/UiGeometry.h"

#include <array>
#include <optional>

namespace wb {

/// The rectangle of an interface element inside its parent's rectangle. The anchors are fractions of
/// the parent's rectangle; the element's pivot sits at the anchors' reference point plus the anchored
/// position, and its size is the anchors' span plus the size delta (units of the canvas, y up).
///
/// The element's Transform is kept in step: layout writes the pivot's place into its local position,
/// and a local position moved by code (Transform API, tweens of the transform) is taken back as a
/// new anchored position; scene data therefore sets `anchoredPosition`, not the object's position.
/// The Transform's local rotation (about z) and scale turn and scale the
/// element about its pivot.
class RectTransform : public Component {
public:
    [[nodiscard]] glm::vec2 AnchorMin() const { return anchorMin; }
    [[nodiscard]] glm::vec2 AnchorMax() const { return anchorMax; }
    [[nodiscard]] glm::vec2 Pivot() const { return pivot; }
    [[nodiscard]] glm::vec2 SizeDelta() const { return sizeDelta; }
    /// Offset of the pivot from the anchors' reference point.
    [[nodiscard]] glm::vec2 AnchoredPosition() const;
    void SetAnchorMin(glm::vec2 v) { anchorMin = v; }
    void SetAnchorMax(glm::vec2 v) { anchorMax = v; }
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    void SetPivot(glm::vec2 v) { pivot = v; }
    void SetSizeDelta(glm::vec2 v) { sizeDelta = v; }
    void SetAnchoredPosition(glm::vec2 v);

    // Results of the last layout.

    /// The rectangle in its own space: origin at the pivot, units of the canvas.
    [[nodiscard]] const UiRect& Rect() const { return rect; }
    [[nodiscard]] glm::vec2 Size() const { return rect.size; }
    /// Maps the rectangle's own space to screen pixels (origin bottom-left, y up).
    [[nodiscard]] const glm::mat3& LocalToScreen() const { return toScreen; }
    /// A screen point in the rectangle's own space; none while the element is scaled to nothing.
    [[nodiscard]] std::optional<glm::vec2> ScreenToLocal(glm::vec2 screen) const;
    [[nodiscard]] bool ContainsScreenPoint(glm::vec2 screen) const;
    /// Corners on the screen: lower left, upper left, upper right, lower right.
    [[nodiscard]] std::array<glm::vec2, 4> ScreenCorners() const;
    /// Whether a layout has placed it yet.
    [[nodiscard]] bool Placed() const { return placed; }

private:
    friend void RegisterUiTypes();
    friend class UiModule;

    /// Lays the element out inside `parentRect` (the parent's own space) mapped by `parentToScreen`.
    void Place(const UiRect& parentRect, const glm::mat3& parentToScreen);
    /// A canvas root: its rectangle and map are given by the canvas.
    void PlaceAsCanvas(const UiRect& canvasRect, const glm::mat3& canvasToScreen);
    [[nodiscard]] glm::vec2 AnchorReference(const UiRect& parentRect) const;

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    UiRect rect;
    glm::mat3 toScreen{1.0f};
    glm::vec2 writtenPosition{0.0f}; ///< the local position layout last wrote into the Transform
    glm::vec2 lastReference{0.0f};
    bool placed = false;
};

} // namespace wb
