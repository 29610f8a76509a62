/*
 * Builds SDL events by hand so that input code can be tested without a window or devices. Each
 * function sets the event type and the fields its kind needs, and returns the event by value for
 * the caller to feed in.
 */
#pragma once
#include <SDL.h>

namespace wb::test {

/// SDL events as the window would deliver them; no SDL initialisation is needed to build them.
inline SDL_Event MouseButton(bool down, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    // SDL puts SDL_TOUCH_MOUSEID here for mouse events it makes from touches; the default of 0
    // acts as an ordinary mouse.
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

inline SDL_Event MouseMove(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

/// `x`, `y` are shares of the window, as SDL gives touches.
inline SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

inline SDL_Event Key(SDL_Scancode key, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = key;
    // SDL marks key-down events sent by auto-repeat with a nonzero value.
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

inline SDL_Event PadAxis(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    // An instance id, the same kind of number that button and removal events carry, so one value
    // follows a controller through all three.
    e.caxis.which = pad;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

inline SDL_Event PadButton(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = pad;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

inline SDL_Event PadRemoved(SDL_JoystickID pad) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = pad;
    return e;
}

inline SDL_Event FocusLost() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // Window events share one type, and the actual change is told by this second field.
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    return e;
}

} // namespace wb::test
