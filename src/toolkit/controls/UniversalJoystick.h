#pragma once
#include "platform/scene/Component.h"
#include "toolkit/controls/IUniversalJoystick.h"

/// Passes named commands from interface controls to the first command taker of its target object.
class UniversalJoystick : public wb::Component, public IUniversalJoystick {
public:
    UniversalJoystick() { SetFrameSteps(0); }

    /// The object whose command taker is looked up at the start.
    wb::Handle<wb::GameObject> target;

    /// The first component of `object` that takes commands becomes the target; none found, nothing
    /// changes.
    void SetTarget(wb::GameObject* object);
    void SetTarget(IUniversalJoystickTarget* joystick) override;
    void OnSendCommand(const std::string& cmd, int val) override;

protected:
    void Start() override;

private:
    // A handle, since the taker may be destroyed while the relay lives on.
    wb::Handle<wb::Component> joystickTarget;
};
