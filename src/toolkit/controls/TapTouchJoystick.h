#pragma once
#include "toolkit/controls/TwoButtonJoystick.h"

/// Two interface buttons, left and right, bound to `OnPressedLeft` and `OnPressedRight`.
class TapTouchJoystick : public TwoButtonJoystick {
public:
    TapTouchJoystick() { SetFrameSteps(0); }

    void OnPressedLeft(bool flag);
    void OnPressedRight(bool flag);

protected:
    void Start() override;
};
