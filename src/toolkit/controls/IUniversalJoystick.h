#pragma once
#include <string>

/// A scene component that takes named commands with a value (a crane, a ship, a car...) and decides
/// itself what they mean.
class IUniversalJoystickTarget {
public:
    virtual ~IUniversalJoystickTarget() = default;
    virtual void SetCommand(const std::string& cmd, int val) = 0;
};

/// A relay that passes commands from interface controls on to its target.
class IUniversalJoystick {
public:
    virtual ~IUniversalJoystick() = default;
    /// The component the commands go to; it must be a scene component (anything else is ignored).
    virtual void SetTarget(IUniversalJoystickTarget* joystick) = 0;
    virtual void OnSendCommand(const std::string& cmd, int val) = 0;
};
