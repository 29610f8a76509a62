#pragma once
#include "platform/scene/Component.h"
#include "toolkit/controls/IJoystick.h"

#include <glm/vec2.hpp>

/// Two interface sliders, angle (x) and power (y), and one button. The slider operations take the
/// slider's new value, as a slider's value-changed call passes it.
class SlidersJoystick : public wb::Component, public IJoystick {
public:
    SlidersJoystick() { SetFrameSteps(0); }

    glm::vec2 dir{0.0f};
    bool pressedButton = false;

    [[nodiscard]] float Horizontal() const override { return dir.x; }
    [[nodiscard]] float Vertical() const override { return dir.y; }
    /// The one button, whatever the index.
    [[nodiscard]] bool PressedButton(int /*index*/) const override { return pressedButton; }
    /// Lets go of the button; the sliders keep their values.
    void Clear() override { pressedButton = false; }

    void OnSliderAngle(float value) { dir.x = value; }
    /// Flips the angle between 0 and 1.
    void OnPressedSailOnOff() { dir.x = 1.0f - dir.x; }
    void OnSliderPower(float value) { dir.y = value; }
    void OnValueAnglePower(float val) { dir = {val, val}; }
    void OnPressedButton(bool flag) { pressedButton = flag; }
};
