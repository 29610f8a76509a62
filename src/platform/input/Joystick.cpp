/*
 * Ties a joystick control to its component's life: creation hands over the settings, enabling
 * shows the control and adds it to input sampling, and disabling undoes both.
 */
#include "platform/input/Joystick.h"

#include "platform/input/Input.h"
#include "platform/scene/Engine.h"

namespace wb {

void Joystick::OnCreated() {
    // The control keeps its own copy, so later field changes do not reach it.
    control.SetSettings({radius, deadZone, areaTop});
}

void Joystick::OnEnabled() {
    control.Show();
    GetEngine().Module<Input>().Add(*this);
}

void Joystick::OnDisabled() {
    control.Hide();
    if (auto* input = GetEngine().FindModule<Input>())
        input->Remove(*this);
}

void RegisterInputTypes(TypeRegistry& registry) {
    registry.Component<Joystick>("Joystick")
        .Field("radius", &Joystick::radius)
        .Field("deadZone", &Joystick::deadZone)
        .Field("areaTop", &Joystick::areaTop)
        .Operation("Show", &Joystick::Show)
        .Operation("Hide", &Joystick::Hide);
}

} // namespace wb
