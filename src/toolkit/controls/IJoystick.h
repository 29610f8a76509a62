#pragma once

/// Two axes and buttons, whatever device they come from.
class IJoystick {
public:
    virtual ~IJoystick() = default;
    /// x to the right.
    [[nodiscard]] virtual float Horizontal() const = 0;
    /// y up.
    [[nodiscard]] virtual float Vertical() const = 0;
    [[nodiscard]] virtual bool PressedButton(int index) const = 0;
    /// Lets go of everything.
    virtual void Clear() = 0;
};

/// Something that can be given a joystick's state from outside.
class IJoystickSetter {
public:
    virtual ~IJoystickSetter() = default;
    virtual void SetJoystickAxis(float horiz, float vert) = 0;
    virtual void SetJoystickButtons(int index, bool pressed) = 0;
};
