/*
 * Turns the two button flags into axes; equal flags cancel the turn, and both held reverse the
 * drive.
 */
#include "toolkit/controls/TwoButtonJoystick.h"

void TwoButtonJoystick::Clear() {
    leftFlag = rightFlag = false;
    horizontal = vertical = 0.0f;
}

void TwoButtonJoystick::ApplyFlags(float k) {
    horizontal = leftFlag == rightFlag ? 0.0f : (rightFlag ? 1.0f : -1.0f);
    vertical = leftFlag && rightFlag ? -k : k;
}
