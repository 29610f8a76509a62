/*
 * Measures how far the held pointer has moved from where its press began and turns that into a
 * clamped direction.
 */
#include "toolkit/controls/SimpleTouchJoystick.h"

#include "platform/input/Input.h"
#include "toolkit/controls/PointerWorld.h"

#include <algorithm>

void SimpleTouchJoystick::Update() {
    const wb::InputState& input = GetEngine().Module<wb::Input>().State();
    const glm::vec2 pointer = controls::PointerScreen(input);
    if (!pressed && input.PointerHeld()) {
        startTap = pointer;
        pressed = true;
    } else if (pressed && !input.PointerHeld()) {
        pressed = false;
        dir = {0.0f, 0.0f};
        return;
    }
    if (!pressed)
        return;
    // The width scales both axes: at 1000 pixels and a share of 0.1, a 50 pixel drag either way
    // gives 0.5.
    const float w = maxValueOfScreenWidth * static_cast<float>(input.WindowWidth());
    dir = glm::clamp((pointer - startTap) / w, glm::vec2(-1.0f), glm::vec2(1.0f));
}
