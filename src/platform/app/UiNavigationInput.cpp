/*
 * Translates key and gamepad presses into interface navigation, once per frame in the input phase.
 * Directions and submit go to the interface when there is one; back is offered to it last, and the
 * outcome is kept for the game to read.
 */
#include "platform/app/UiNavigationInput.h"

#include "platform/input/Input.h"
#include "platform/ui/UiModule.h"

namespace wb {

UiNavigationInput::UiNavigationInput(Engine& e) : engine(e) {
    hook = engine.AddHook(Phase::Input, INPUT_ORDER, [this] { Step(); });
}

UiNavigationInput::~UiNavigationInput() {
    engine.RemoveHook(hook);
}

void UiNavigationInput::Step() {
    // Cleared before the early return, so an unhandled back press lasts one step and does not
    // linger when there is no input module.
    backUnhandled = false;
    const Input* input = engine.FindModule<Input>();
    UiModule* ui = engine.FindModule<UiModule>();
    if (!input)
        return;
    const InputState& in = input->State();
    if (ui) {
        const auto pressed = [&in](SDL_Scancode key, SDL_GameControllerButton pad) {
            return in.KeyPressed(key) || in.GamepadPressed(pad);
        };
        if (pressed(SDL_SCANCODE_UP, SDL_CONTROLLER_BUTTON_DPAD_UP))
            ui->Navigate(UiDirection::Up);
        if (pressed(SDL_SCANCODE_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN))
            ui->Navigate(UiDirection::Down);
        if (pressed(SDL_SCANCODE_LEFT, SDL_CONTROLLER_BUTTON_DPAD_LEFT))
            ui->Navigate(UiDirection::Left);
        if (pressed(SDL_SCANCODE_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT))
            ui->Navigate(UiDirection::Right);
        if (pressed(SDL_SCANCODE_RETURN, SDL_CONTROLLER_BUTTON_A) || in.KeyPressed(SDL_SCANCODE_KP_ENTER))
            ui->Submit();
    }
    // Back counts as unhandled both when no interface exists and when Cancel returns false.
    if (in.BackPressed())
        backUnhandled = !(ui && ui->Cancel());
}

} // namespace wb
