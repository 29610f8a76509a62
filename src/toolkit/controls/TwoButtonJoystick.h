#pragma once
#include "platform/scene/Component.h"
#include "toolkit/controls/IJoystick.h"

/// Steering by a left and a right button: either one turns, neither goes straight on, both together
/// go back. The forward axis is `k` (1 unless the joystick scales it).
///
/// | left | right | Horizontal | Vertical |
/// |------|-------|------------|----------|
/// | no   | no    |  0         |  k       |
/// | no   | yes   |  1         |  k       |
/// | yes  | no    | -1         |  k       |
/// | yes  | yes   |  0         | -k       |
class TwoButtonJoystick : public wb::Component, public IJoystick {
public:
    float horizontal = 0.0f;
    float vertical = 0.0f;
    bool leftFlag = false;
    bool rightFlag = false;

    [[nodiscard]] float Horizontal() const override { return horizontal; }
    [[nodiscard]] float Vertical() const override { return vertical; }
    /// These joysticks have no buttons of their own.
    [[nodiscard]] bool PressedButton(int /*index*/) const override { return false; }
    /// Both flags off and both axes 0.
    void Clear() override;

protected:
    /// Sets the axes from the flags.
    void ApplyFlags(float k);
};
