/*
 * Finds the relay once at the start and keeps a handle to it as a component, which each send casts
 * back to the relay interface.
 */
#include "toolkit/controls/JoystickCommands.h"

#include "toolkit/controls/IUniversalJoystick.h"

void JoystickCommandSender::Start() {
    if (wb::GameObject* object = target.Get())
        universalJoystick = dynamic_cast<wb::Component*>(object->GetComponent<IUniversalJoystick>());
}

void JoystickCommandSender::Send(const std::string& cmd, int val) const {
    if (auto* relay = dynamic_cast<IUniversalJoystick*>(universalJoystick.Get()))
        relay->OnSendCommand(cmd, val);
}
