/*
 * Looks up the command taker at the start and forwards each command to it for as long as its
 * handle resolves.
 */
#include "toolkit/controls/UniversalJoystick.h"

void UniversalJoystick::Start() {
    SetTarget(target.Get());
}

void UniversalJoystick::SetTarget(wb::GameObject* object) {
    if (!object)
        return;
    if (auto* taker = object->GetComponent<IUniversalJoystickTarget>())
        SetTarget(taker);
}

void UniversalJoystick::SetTarget(IUniversalJoystickTarget* joystick) {
    // Null, or a taker that is not a component, leaves the earlier target in place.
    if (auto* component = dynamic_cast<wb::Component*>(joystick))
        joystickTarget = component;
}

void UniversalJoystick::OnSendCommand(const std::string& cmd, int val) {
    if (auto* taker = dynamic_cast<IUniversalJoystickTarget*>(joystickTarget.Get()))
        taker->SetCommand(cmd, val);
}
