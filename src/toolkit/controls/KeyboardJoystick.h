#pragma once
#include "toolkit/controls/TwoButtonJoystick.h"

/// The left and right arrow keys, read at every frame.
class KeyboardJoystick : public TwoButtonJoystick {
public:
    KeyboardJoystick() { SetFrameSteps(FRAME_UPDATE); }

    /// The forward axis.
    float vertKoeff = 1.0f;

    /// Also puts `vertKoeff` back to 1.
    void Clear() override;

protected:
    void Start() override;
    void Update() override;
};
