#pragma once
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace wb {

/// Base of the controls (buttons, sliders): an interactable flag, and a tint of its graphic that shows
/// whether it is pressed or disabled.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    /// Keyboard and gamepad focus can land on it (off for controls a pointer alone should use).
    bool navigable = true;
    /// The graphic the tint is applied to; the first graphic of this object when not set.
    Handle<Graphic> targetGraphic;
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    /// Its own flag is on and no canvas group above it is locked.
    [[nodiscard]] bool IsInteractable() const;
    /// A pointer went down on it and has not come up.
    [[nodiscard]] bool IsPressed() const { return pressed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    Selectable() = default; // a base only: buttons and sliders are the controls
    void OnDisabled() override { pressed = false; }

private:
    friend class UiModule;
    [[nodiscard]] Graphic* TintTarget() const;
    /// The tint for this layout, given whether the groups above allow interaction.
    [[nodiscard]] Color Tint(bool groupsAllow) const;

    bool pressed = false;
};

/// Whether every canvas group from `object` up to its root allows interaction.
[[nodiscard]] bool GroupsAllowInteraction(const GameObject& object);

} // namespace wb
