/*
 * Moves the knob to the pointer's world point and reads the stick's outputs back from where the
 * knob ended up. Each drag handler therefore places the knob first and updates the outputs after.
 * The shooting flag is set apart from the drag.
 */
#include "toolkit/controls/TouchJoystick.h"

#include "toolkit/controls/PointerWorld.h"

#include <glm/geometric.hpp>

#include <cmath>

void TouchJoystick::Start() {
    if (!camera)
        camera = wb::Camera::Main(GetEngine());
}

bool TouchJoystick::PointerWorld(glm::vec2 screen, glm::vec3& world) const {
    if (!camera)
        return false;
    world = controls::PointerWorld(*camera, screen, GetTransform().Position());
    return true;
}

void TouchJoystick::OnBeginDrag(const wb::PointerEvent& event) {
    TouchingNow = true;
    glm::vec3 p;
    // The knob is not held within the radius here; the next drag event does that.
    if (handle && PointerWorld(event.position, p))
        handle->GetTransform().SetPosition({p.x, p.y, 0.0f});
    UpdateOutputs();
}

void TouchJoystick::OnDrag(const wb::PointerEvent& event) {
    glm::vec3 p;
    if (!handle || !PointerWorld(event.position, p))
        return;
    const glm::vec3 c = GetTransform().Position();
    // Past the radius only the angle is kept: with radius 1.3, an offset of (3, 4) becomes (0.78,
    // 1.04), and the direction (0.6, 0.8).
    if (glm::distance(glm::vec2(c), glm::vec2(p)) > radius) {
        const float theta = std::atan2(p.y - c.y, p.x - c.x);
        p = c + radius * glm::vec3(std::cos(theta), std::sin(theta), 0.0f);
    }
    handle->GetTransform().SetPosition({p.x, p.y, 0.0f});
    // Saved before the update so that listeners get the difference, not the new direction.
    const glm::vec2 before = Direction;
    UpdateOutputs();
    OnChangeAxis.Invoke(Direction - before);
}

void TouchJoystick::OnEndDrag(const wb::PointerEvent& /*event*/) {
    TouchingNow = false;
    if (handle)
        handle->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    UpdateOutputs();
}

void TouchJoystick::UpdateOutputs() {
    if (!handle)
        return;
    const glm::vec3 offset = handle->GetTransform().Position() - GetTransform().Position();
    DirectionNoNormalized = glm::vec2(offset) / radius;
    const float length = glm::length(DirectionNoNormalized);
    // A centred knob has no direction, and dividing by its zero length would give NaN.
    Direction = length > 0.0f ? DirectionNoNormalized / length : glm::vec2(0.0f);
}

void TouchJoystick::OnPressedShootingButton(bool down) {
    Shooting = down;
}

void TouchJoystick::OnPressedDownShooting() {
    Shooting = true;
    OnShootingNow.Invoke();
}

void TouchJoystick::OnPressedUpShooting() {
    Shooting = false;
}
