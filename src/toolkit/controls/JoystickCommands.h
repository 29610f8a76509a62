#pragma once
#include "platform/scene/Component.h"

#include <string>

/// The relay that command senders look up at their start: the first component of `target` that is an
/// IUniversalJoystick.
class JoystickCommandSender : public wb::Component {
public:
    JoystickCommandSender() { SetFrameSteps(0); }

    wb::Handle<wb::GameObject> target;

protected:
    void Start() override;
    /// Sends through the relay found at the start; nothing while there is none.
    void Send(const std::string& cmd, int val) const;

private:
    wb::Handle<wb::Component> universalJoystick;
};

/// An interface button that sends one command when pressed and another when let go.
class JoystickButtonCommand : public JoystickCommandSender {
public:
    std::string pressedCommand;
    std::string unpressedCommand;

    void OnPressedMe(int parameter) { Send(pressedCommand, parameter); }
    void OnUnpressedMe(int parameter) { Send(unpressedCommand, parameter); }
};

/// An interface slider that sends its value in hundredths (truncated) with its command.
class JoystickSliderCommand : public JoystickCommandSender {
public:
    std::string command;

    /// Bound to the slider's value-changed call, which passes the new value.
    void OnSliderChangeValue(float value) { Send(command, static_cast<int>(value * 100.0f)); }
};
