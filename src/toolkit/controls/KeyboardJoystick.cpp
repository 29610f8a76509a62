/*
 * Reads both arrow keys at each update and derives the axes from them, so a cleared joystick
 * steers again at the next update.
 */
#include "toolkit/controls/KeyboardJoystick.h"

#include "platform/input/Input.h"

void KeyboardJoystick::Start() {
    vertical = vertKoeff;
}

void KeyboardJoystick::Update() {
    const wb::InputState& keys = GetEngine().Module<wb::Input>().State();
    leftFlag = keys.KeyHeld(SDL_SCANCODE_LEFT);
    rightFlag = keys.KeyHeld(SDL_SCANCODE_RIGHT);
    ApplyFlags(vertKoeff);
}

void KeyboardJoystick::Clear() {
    TwoButtonJoystick::Clear();
    vertKoeff = 1.0f;
}
