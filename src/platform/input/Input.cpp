/*
 * Ties the device state and the scene's joysticks to the engine's frame with two hooks: one
 * updates every registered joystick, the other clears the frame's presses. Joysticks are held as
 * raw pointers, so each must be removed before it is destroyed.
 */
#include "platform/input/Input.h"

#include "platform/input/Joystick.h"

#include <algorithm>

namespace wb {

Input::Input(Engine& engine) : engine(engine) {
    sampleHook = engine.AddHook(Phase::Input, 0, [this] { Sample(); });
    endHook = engine.AddHook(Phase::FrameEnd, 1000, [this] { state.BeginFrame(); });
}

Input::~Input() {
    // Both hooks capture this object, so they must not outlive it.
    engine.RemoveHook(sampleHook);
    engine.RemoveHook(endHook);
}

void Input::SetInterfaceHitTest(JoystickControl::InterfaceHitTest test) {
    hitTest = std::move(test);
    for (Joystick* j : joysticks)
        j->control.SetInterfaceHitTest(hitTest);
}

void Input::Add(Joystick& joystick) {
    if (std::find(joysticks.begin(), joysticks.end(), &joystick) == joysticks.end())
        joysticks.push_back(&joystick);
    joystick.control.SetInterfaceHitTest(hitTest);
}

void Input::Remove(Joystick& joystick) {
    joysticks.erase(std::remove(joysticks.begin(), joysticks.end(), &joystick), joysticks.end());
}

void Input::Sample() {
    for (Joystick* j : joysticks)
        j->control.Update(state);
}

} // namespace wb
