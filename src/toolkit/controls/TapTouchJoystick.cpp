/*
 * Each button change stores its flag and recomputes both axes at once, with a forward factor of 1.
 */
#include "toolkit/controls/TapTouchJoystick.h"

void TapTouchJoystick::Start() {
    vertical = 1.0f;
}

void TapTouchJoystick::OnPressedLeft(bool flag) {
    leftFlag = flag;
    ApplyFlags(1.0f);
}

void TapTouchJoystick::OnPressedRight(bool flag) {
    rightFlag = flag;
    ApplyFlags(1.0f);
}
