#pragma once
#include "platform/input/JoystickControl.h"
#include "platform/scene/Component.h"
#include "platform/serialize/TypeRegistry.h"

namespace wb {

/// The on-screen joystick of a scene (`ISceneContext.Joystick`). It reads the engine's `Input`
/// while its object is active; hiding the object (the battle's pause) hides the stick.
/// The interface toolkit draws it from `Control().Visual()`.
class Joystick : public Component {
public:
    /// x to the right, in [-1, 1].
    [[nodiscard]] float Horizontal() const { return control.Horizontal(); }
    /// y up, in [-1, 1].
    [[nodiscard]] float Vertical() const { return control.Vertical(); }
    /// The primary pointer is held.
    [[nodiscard]] bool IsPressed() const { return control.IsPressed(); }

    void Show() { control.Show(); }
    void Hide() { control.Hide(); }

    [[nodiscard]] JoystickControl& Control() { return control; }
    [[nodiscard]] const JoystickControl& Control() const { return control; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend void RegisterInputTypes(TypeRegistry& registry);
    friend class Input;

    // Scene data, given to the control when the component is created.
    float radius = JoystickSettings{}.radius;
    float deadZone = JoystickSettings{}.deadZone;
    float areaTop = JoystickSettings{}.areaTop;
    JoystickControl control;
};

/// Registers "Joystick" (fields radius, deadZone, areaTop: see `JoystickSettings`).
void RegisterInputTypes(TypeRegistry& registry = TypeRegistry::Global());

} // namespace wb
