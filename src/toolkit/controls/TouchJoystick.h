#pragma once
#include "platform/core/Event.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"

#include <glm/vec2.hpp>

/// A stick dragged in the world's x-y plane: its knob follows the pointer within `radius` of the
/// joystick's own position, and a separate button sets `Shooting`.
class TouchJoystick : public wb::Component,
                      public wb::IBeginDragHandler,
                      public wb::IDragHandler,
                      public wb::IEndDragHandler {
public:
    TouchJoystick() { SetFrameSteps(0); }

    /// Raised at each drag with the change of `Direction`.
    wb::Event<glm::vec2> OnChangeAxis;
    /// Raised when the shooting button goes down.
    wb::Event<> OnShootingNow;
    /// Reach of the knob (world units).
    float radius = 1.3f;
    /// The knob.
    wb::Handle<wb::GameObject> handle;
    /// Turns pointer pixels into world points; the main camera when not set.
    wb::Handle<wb::Camera> camera;
    /// The knob's offset as a unit vector (zero at rest).
    glm::vec2 Direction{0.0f};
    /// The knob's offset in radii, at most 1 long once dragged.
    glm::vec2 DirectionNoNormalized{0.0f};
    bool Shooting = false;
    bool TouchingNow = false;

    void OnPressedShootingButton(bool down);
    void OnPressedDownShooting();
    void OnPressedUpShooting();

    void OnBeginDrag(const wb::PointerEvent& event) override;
    void OnDrag(const wb::PointerEvent& event) override;
    void OnEndDrag(const wb::PointerEvent& event) override;

protected:
    void Start() override;

private:
    [[nodiscard]] bool PointerWorld(glm::vec2 screen, glm::vec3& world) const;
    void UpdateOutputs();
};
