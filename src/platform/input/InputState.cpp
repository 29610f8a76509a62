/*
 * Turns SDL events into device state that can be polled. Events go by type to the key, pointer or
 * controller handler, which keeps held states across frames and marks presses until the next
 * BeginFrame. Pointer events are first decoded with the window size and scale, so those must be
 * current when the events arrive. Controllers live in records found by instance id, and the last
 * one used supplies the stick.
 */
#include "platform/input/InputState.h"

#include "platform/core/Log.h"
#include "platform/input/PointerInput.h"

#include <SDL.h>

#include <algorithm>

namespace wb {

namespace {
constexpr float AXIS_MAX = 32767.0f;
}

InputState::~InputState() {
    CloseGamepads();
}

void InputState::BeginFrame() {
    pointerPressed = false;
    pointerReleased = false;
    keysPressed.reset();
    for (Pad& p : pads)
        p.pressed.reset();
}

void InputState::SetWindowSize(int pixelWidth, int pixelHeight, float pixelsPerPoint) {
    // A width or height below 1 becomes 1, and a scale that is not above zero becomes 1, so the
    // stored values stay positive.
    width = std::max(pixelWidth, 1);
    height = std::max(pixelHeight, 1);
    scale = pixelsPerPoint > 0.0f ? pixelsPerPoint : 1.0f;
}

void InputState::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(e);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        HandlePointer(e);
        break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        HandlePad(e);
        break;
    case SDL_WINDOWEVENT:
        // Keys and buttons let go while another window has the focus never send their release.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            LoseFocus();
        break;
    default:
        break;
    }
}

void InputState::HandleKey(const SDL_Event& e) {
    const SDL_Scancode key = e.key.keysym.scancode;
    // The bitsets throw on a position past their end, so scancodes outside the range are dropped
    // before any access.
    if (key <= SDL_SCANCODE_UNKNOWN || key >= SDL_NUM_SCANCODES)
        return;
    if (e.type == SDL_KEYDOWN) {
        // Only the change from up to down counts as a press: a key held through ten repeats gives
        // one. After a focus loss has cleared the held keys, a repeat marks the key held again
        // without a new press.
        if (!e.key.repeat && !keysHeld.test(key))
            keysPressed.set(key);
        keysHeld.set(key);
    } else {
        keysHeld.reset(key);
    }
}

void InputState::HandlePointer(const SDL_Event& e) {
    const auto event = DecodePointerInput(e, scale, {static_cast<float>(width), static_cast<float>(height)});
    if (!event)
        return;
    const PointerSource source = event->finger ? PointerSource::Finger : PointerSource::Mouse;
    switch (event->kind) {
    case PointerInput::Kind::Down:
        PointerDown(source, event->fingerId, event->pixel);
        return;
    case PointerInput::Kind::Up:
        PointerUp(source, event->fingerId, event->pixel);
        return;
    case PointerInput::Kind::Move:
        PointerMove(source, event->fingerId, event->pixel);
        return;
    }
}

void InputState::PointerDown(PointerSource source, std::int64_t finger, glm::vec2 at) {
    // The first mouse button or finger down is the primary pointer until it comes up.
    if (pointerHeld)
        return;
    pointerSource = source;
    pointerFinger = finger;
    pointer = at;
    pressPosition = at;
    pointerHeld = true;
    pointerPressed = true;
}

void InputState::PointerUp(PointerSource source, std::int64_t finger, glm::vec2 at) {
    // Only the finger or mouse that started the press can end it. If finger 1 holds and finger 2
    // taps, both of finger 2's events are ignored. If finger 2 is still down when finger 1 lifts,
    // it must press anew to become the pointer.
    if (!pointerHeld || source != pointerSource || finger != pointerFinger)
        return;
    pointer = at;
    pointerHeld = false;
    // The pressed flag is left alone, so a tap within one frame reads as pressed and released but
    // not held.
    pointerReleased = true;
    pointerSource = PointerSource::None;
}

void InputState::PointerMove(PointerSource source, std::int64_t finger, glm::vec2 at) {
    // A hovering mouse moves the pointer; while held only the holding device does.
    if (pointerHeld ? (source == pointerSource && finger == pointerFinger) : source == PointerSource::Mouse)
        pointer = at;
}

void InputState::LoseFocus() {
    if (pointerHeld) {
        // Ends the press at the last known position. Should the real release still arrive,
        // PointerUp ignores it because nothing is held any more.
        pointerHeld = false;
        pointerReleased = true;
        pointerSource = PointerSource::None;
    }
    keysHeld.reset();
}

// ---- game controllers ----

glm::vec2 InputState::GamepadStick() const {
    // Until a controller has been used no record matches, and the stick reads zero.
    for (const Pad& p : pads)
        if (p.id == lastPad)
            return p.stick;
    return {0.0f, 0.0f};
}

bool InputState::GamepadHeld(SDL_GameControllerButton button) const {
    if (button < 0 || button >= SDL_CONTROLLER_BUTTON_MAX)
        return false;
    // Buttons count from every controller, unlike the stick, which follows the last one used.
    return std::any_of(pads.begin(), pads.end(), [button](const Pad& p) { return p.held.test(button); });
}

bool InputState::GamepadPressed(SDL_GameControllerButton button) const {
    if (button < 0 || button >= SDL_CONTROLLER_BUTTON_MAX)
        return false;
    return std::any_of(pads.begin(), pads.end(), [button](const Pad& p) { return p.pressed.test(button); });
}

bool InputState::BackPressed() const {
    return KeyPressed(SDL_SCANCODE_ESCAPE) || KeyPressed(SDL_SCANCODE_AC_BACK) ||
           GamepadPressed(SDL_CONTROLLER_BUTTON_B);
}

bool InputState::OpenGamepads() {
    // SDL counts subsystem starts, and CloseGamepads quits only once, so a repeated call must not
    // start it again.
    if (gamepadsOpen)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        log::Warning("Game controllers are not available: {0}", SDL_GetError());
        return false;
    }
    // Set before the loop, because AddPad returns at once while this is false.
    gamepadsOpen = true;
    // Controllers already plugged in also arrive as "added" events; opening them twice is avoided there.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        AddPad(i);
    return true;
}

void InputState::CloseGamepads() {
    // Controllers are closed while the subsystem is still running. A record created by an event
    // alone has no handle to close.
    for (Pad& p : pads)
        if (p.controller)
            SDL_GameControllerClose(p.controller);
    pads.clear();
    lastPad = -1;
    // The flag keeps the destructor from quitting the subsystem a second time after an explicit
    // close.
    if (gamepadsOpen)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    gamepadsOpen = false;
}

// Finds the record for an instance id or appends an empty one. Appending or erasing can move the
// records, so the reference is good only until the list next changes.
InputState::Pad& InputState::PadOf(std::int32_t id) {
    for (Pad& p : pads)
        if (p.id == id)
            return p;
    Pad& pad = pads.emplace_back();
    pad.id = id;
    return pad;
}

void InputState::AddPad(int deviceIndex) {
    if (!gamepadsOpen || !SDL_IsGameController(deviceIndex))
        return;
    // A device index can shift as devices come and go, while the instance id stays the same for
    // the whole connection, so records are keyed by the id.
    const std::int32_t id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    Pad& pad = PadOf(id);
    // SDL counts opens of the same controller, and a second one would need a second close.
    if (pad.controller)
        return;
    pad.controller = SDL_GameControllerOpen(deviceIndex);
    if (pad.controller)
        log::Info("Game controller connected: {0}", SDL_GameControllerName(pad.controller));
}

void InputState::RemovePad(std::int32_t id) {
    auto it = std::find_if(pads.begin(), pads.end(), [id](const Pad& p) { return p.id == id; });
    if (it == pads.end())
        return;
    if (it->controller)
        SDL_GameControllerClose(it->controller);
    pads.erase(it);
    // The stick passes to the last record in the list: with pads 3, 5 and 7, removing 7 while it
    // was last used selects 5.
    if (lastPad == id)
        lastPad = pads.empty() ? -1 : pads.back().id;
}

void InputState::HandlePad(const SDL_Event& e) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        AddPad(e.cdevice.which); // a device index here
        return;
    case SDL_CONTROLLERDEVICEREMOVED:
        RemovePad(e.cdevice.which); // an instance id here
        return;
    case SDL_CONTROLLERAXISMOTION: {
        Pad& pad = PadOf(e.caxis.which);
        // The raw range is lopsided: -32768 / 32767 falls just below -1 and is clamped, while
        // 32767 gives exactly 1.
        const float v = std::clamp(static_cast<float>(e.caxis.value) / AXIS_MAX, -1.0f, 1.0f);
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
            pad.stick.x = v;
        else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
            pad.stick.y = -v; // SDL's y grows downward
        else
            return;
        // Reached only for the left stick, so triggers and the right stick do not change which
        // controller counts as last used.
        lastPad = pad.id;
        return;
    }
    default: {
        const int button = e.cbutton.button;
        // Checked before PadOf, so an invalid button creates no record.
        if (button < 0 || button >= SDL_CONTROLLER_BUTTON_MAX)
            return;
        Pad& pad = PadOf(e.cbutton.which);
        if (e.type == SDL_CONTROLLERBUTTONDOWN) {
            if (!pad.held.test(static_cast<std::size_t>(button)))
                pad.pressed.set(static_cast<std::size_t>(button));
            pad.held.set(static_cast<std::size_t>(button));
        } else {
            pad.held.reset(static_cast<std::size_t>(button));
        }
        // A release counts as use too, just like a press.
        lastPad = pad.id;
        return;
    }
    }
}

} // namespace wb
