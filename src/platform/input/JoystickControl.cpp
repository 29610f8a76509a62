/*
 * Merges a floating pointer stick, the controller's stick and the keyboard into one pair of axes.
 * Update takes a frame's input state, advances the drag in window pixels, applies the dead zone to
 * both sticks and limits the sum to length 1. The drag persists between updates, and axes fixed
 * from code replace the sum.
 */
#include "platform/input/JoystickControl.h"

#include "platform/input/InputState.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace wb {

namespace {

/// Scales `v` back onto the unit circle when it reaches beyond it.
glm::vec2 WithinUnitCircle(glm::vec2 v) {
    const float length = glm::length(v);
    return length > 1.0f ? v / length : v;
}

/// WASD and the arrows; two keys of a diagonal give a unit vector, like the stick at full deflection.
glm::vec2 KeyboardAxes(const InputState& input) {
    const auto held = [&input](SDL_Scancode a, SDL_Scancode b) {
        return input.KeyHeld(a) || input.KeyHeld(b);
    };
    const float x = (held(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT) ? 1.0f : 0.0f) -
                    (held(SDL_SCANCODE_A, SDL_SCANCODE_LEFT) ? 1.0f : 0.0f);
    const float y = (held(SDL_SCANCODE_W, SDL_SCANCODE_UP) ? 1.0f : 0.0f) -
                    (held(SDL_SCANCODE_S, SDL_SCANCODE_DOWN) ? 1.0f : 0.0f);
    return WithinUnitCircle({x, y});
}

} // namespace

void JoystickControl::Update(const InputState& input) {
    // Set ahead of the hidden check, so the pointer's held state is reported even while the stick
    // is hidden.
    pressed = input.PointerHeld();
    const float shortSide = static_cast<float>(std::min(input.WindowWidth(), input.WindowHeight()));
    // A radius of 0.1 in a 1280 × 720 window gives 72 pixels. The floor of 1 keeps the division by
    // it below valid.
    radiusPixels = std::max(settings.radius * shortSide, 1.0f);
    if (!shown) {
        axes = {0.0f, 0.0f};
        return;
    }
    UpdateStick(input);
    // Screen y grows downward; the stick's vertical axis points up.
    const glm::vec2 touch =
        dragging ? ApplyDeadZone(glm::vec2(knob.x, -knob.y) / radiusPixels) : glm::vec2(0.0f);
    const glm::vec2 pad = ApplyDeadZone(WithinUnitCircle(input.GamepadStick()));
    axes = fixedAxes ? *fixedAxes : WithinUnitCircle(touch + pad + KeyboardAxes(input));
}

void JoystickControl::UpdateStick(const InputState& input) {
    // A press already released within the same frame starts no drag.
    if (!dragging && input.PointerPressed() && input.PointerHeld()) {
        const glm::vec2 press = input.PointerPressPosition();
        const bool inArea = press.y >= settings.areaTop * static_cast<float>(input.WindowHeight());
        if (inArea && !(hitTest && hitTest(press))) {
            dragging = true;
            centre = press;
        }
    }
    if (dragging && !input.PointerHeld()) {
        dragging = false;
        knob = {0.0f, 0.0f};
    }
    if (!dragging)
        return;
    const glm::vec2 offset = input.PointerPosition() - centre;
    const float length = glm::length(offset);
    // With a radius of 72, an offset of (144, 0) is shortened to (72, 0), keeping its direction.
    knob = length > radiusPixels ? offset * (radiusPixels / length) : offset;
}

glm::vec2 JoystickControl::ApplyDeadZone(glm::vec2 v) const {
    // Radial, and rescaled so that leaving the dead zone starts from zero instead of jumping.
    const float length = glm::length(v);
    // The cap of 0.99 keeps the divisor 1 - zone above zero. As the zone is never negative, the
    // next check also catches a zero length before the division.
    const float zone = std::clamp(settings.deadZone, 0.0f, 0.99f);
    if (length <= zone)
        return {0.0f, 0.0f};
    // With a zone of 0.15, a length of 0.575 becomes 0.425 / 0.85 = 0.5, and full deflection stays
    // 1.
    return v * ((std::min(length, 1.0f) - zone) / (1.0f - zone) / length);
}

JoystickVisual JoystickControl::Visual() const {
    return JoystickVisual{shown && dragging, centre, knob, radiusPixels};
}

void JoystickControl::SetAxes(float horizontal, float vertical) {
    fixedAxes = glm::vec2(std::clamp(horizontal, -1.0f, 1.0f), std::clamp(vertical, -1.0f, 1.0f));
    // Takes effect without waiting for Update. While hidden, the value is only stored and applies
    // at the first Update after Show.
    if (shown)
        axes = *fixedAxes;
}

void JoystickControl::ReleaseAxes() {
    // The axes keep their last value until the next Update.
    fixedAxes.reset();
}

void JoystickControl::Show() {
    shown = true;
}

void JoystickControl::Hide() {
    shown = false;
    // Showing the control again does not resume the drag; that takes a new press.
    dragging = false;
    knob = {0.0f, 0.0f};
    axes = {0.0f, 0.0f};
}

} // namespace wb
