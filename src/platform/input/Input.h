#pragma once
#include "platform/input/InputState.h"
#include "platform/input/JoystickControl.h"
#include "platform/scene/Engine.h"

#include <vector>

namespace wb {

class Joystick;

/// The engine's input: the device state the app feeds with SDL events, and the joysticks of the
/// scene, sampled at the frame's input step (before the frame updates). The frame ends its own
/// presses, so the app only forwards events: `HandleEvent` for each, then `Engine::Frame`.
class Input : public EngineModule {
public:
    explicit Input(Engine& engine);
    ~Input() override;

    void HandleEvent(const SDL_Event& event) { state.HandleEvent(event); }
    [[nodiscard]] InputState& State() { return state; }
    [[nodiscard]] const InputState& State() const { return state; }

    /// Given to every joystick of the scene, present and future.
    void SetInterfaceHitTest(JoystickControl::InterfaceHitTest test);
    [[nodiscard]] const JoystickControl::InterfaceHitTest& InterfaceHitTest() const { return hitTest; }

private:
    friend class Joystick;
    void Add(Joystick& joystick);
    void Remove(Joystick& joystick);
    void Sample();

    Engine& engine;
    InputState state;
    JoystickControl::InterfaceHitTest hitTest;
    std::vector<Joystick*> joysticks;
    int sampleHook = 0;
    int endHook = 0;
};

} // namespace wb
