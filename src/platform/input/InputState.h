#pragma once
#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include <glm/vec2.hpp>

#include <bitset>
#include <cstdint>
#include <vector>

union SDL_Event;

namespace wb {

/// The state of the devices in one frame, fed from SDL events: the primary pointer (the left
/// mouse button or the first finger down), keys, game controllers, and the back key.
/// Call `BeginFrame` once per frame before the frame's events; `HandleEvent` for each event.
class InputState {
public:
    /// Ends the previous frame's presses and releases (held states carry on).
    void BeginFrame();
    void HandleEvent(const SDL_Event& event);

    /// Size of the window's drawable area in pixels, and pixels per screen point (mouse events
    /// come in points, touches as shares of the window). Default 1280 × 720, scale 1.
    void SetWindowSize(int pixelWidth, int pixelHeight, float pixelsPerPoint = 1.0f);
    [[nodiscard]] int WindowWidth() const { return width; }
    [[nodiscard]] int WindowHeight() const { return height; }
    /// Dots per inch of the window, taking a screen point as 1/96 inch.
    [[nodiscard]] float Dpi() const { return 96.0f * scale; }

    /// Position of the primary pointer in window pixels, origin at the top left, y down.
    [[nodiscard]] glm::vec2 PointerPosition() const { return pointer; }
    /// Where the primary pointer went down last (a press and a drag can arrive in one frame).
    [[nodiscard]] glm::vec2 PointerPressPosition() const { return pressPosition; }
    [[nodiscard]] bool PointerHeld() const { return pointerHeld; }
    /// Went down in this frame (also when it came up again in the same frame).
    [[nodiscard]] bool PointerPressed() const { return pointerPressed; }
    [[nodiscard]] bool PointerReleased() const { return pointerReleased; }

    [[nodiscard]] bool KeyHeld(SDL_Scancode key) const { return keysHeld.test(key); }
    [[nodiscard]] bool KeyPressed(SDL_Scancode key) const { return keysPressed.test(key); }

    /// Left stick of the game controller used last, x right and y up, each in [-1, 1], no dead zone.
    [[nodiscard]] glm::vec2 GamepadStick() const;
    [[nodiscard]] bool GamepadHeld(SDL_GameControllerButton button) const;
    [[nodiscard]] bool GamepadPressed(SDL_GameControllerButton button) const;
    [[nodiscard]] int GamepadCount() const { return static_cast<int>(pads.size()); }

    /// Escape, the system back key, or the controller's B went down in this frame.
    [[nodiscard]] bool BackPressed() const;

    /// Starts SDL's game controller support and opens the controllers already plugged in; later
    /// ones are opened as they arrive. False (logged) when SDL refuses.
    bool OpenGamepads();
    /// Closes every controller this state opened.
    void CloseGamepads();

    InputState() = default;
    ~InputState();
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

private:
    struct Pad {
        std::int32_t id = -1;
        SDL_GameController* controller = nullptr;
        glm::vec2 stick{0.0f};
        std::bitset<SDL_CONTROLLER_BUTTON_MAX> held;
        std::bitset<SDL_CONTROLLER_BUTTON_MAX> pressed;
    };

    enum class PointerSource { None, Mouse, Finger };

    void PointerDown(PointerSource source, std::int64_t finger, glm::vec2 at);
    void PointerUp(PointerSource source, std::int64_t finger, glm::vec2 at);
    void PointerMove(PointerSource source, std::int64_t finger, glm::vec2 at);
    void LoseFocus();
    Pad& PadOf(std::int32_t id);
    void AddPad(int deviceIndex);
    void RemovePad(std::int32_t id);
    void HandleKey(const SDL_Event& event);
    void HandlePad(const SDL_Event& event);
    void HandlePointer(const SDL_Event& event);

    int width = 1280;
    int height = 720;
    float scale = 1.0f;

    glm::vec2 pointer{0.0f};
    glm::vec2 pressPosition{0.0f};
    bool pointerHeld = false;
    bool pointerPressed = false;
    bool pointerReleased = false;
    PointerSource pointerSource = PointerSource::None;
    std::int64_t pointerFinger = 0;

    std::bitset<SDL_NUM_SCANCODES> keysHeld;
    std::bitset<SDL_NUM_SCANCODES> keysPressed;

    std::vector<Pad> pads;
    std::int32_t lastPad = -1;
    bool gamepadsOpen = false;
};

} // namespace wb
