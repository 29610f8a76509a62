#pragma once
#include <glm/vec2.hpp>

#include <functional>
#include <optional>

namespace wb {

class InputState;

/// Shape of the on-screen stick.
struct JoystickSettings {
    /// Radius of the stick as a share of the window's shorter side.
    float radius = 0.1f;
    /// Deflections within this share of the full deflection read as rest (the touch stick and the
    /// controller's stick alike).
    float deadZone = 0.15f;
    /// Presses above this share of the window height (measured from the top) do not start the stick.
    float areaTop = 0.35f;
};

/// What the interface toolkit needs to draw the stick: window pixels, origin top left, y down.
struct JoystickVisual {
    /// A finger or the mouse holds the stick.
    bool visible = false;
    /// Where the press landed: the middle of the base.
    glm::vec2 centre{0.0f};
    /// The knob's offset from the centre, at most `radius` long.
    glm::vec2 knobOffset{0.0f};
    float radius = 0.0f;
};

/// The on-screen joystick: two axes in [-1, 1], x to the right and y up. A floating stick appears
/// where the primary pointer presses in the lower part of the window (not on an interface element)
/// and follows the drag, clamped to its radius. WASD, the arrow keys and the controller's left
/// stick feed the same axes: the sources are added and the sum is kept within the unit circle, so a
/// diagonal of two keys reads (0.707, 0.707), never (1, 1).
class JoystickControl {
public:
    /// Answers whether a press at a window pixel lands on an interface element (buttons and the like).
    using InterfaceHitTest = std::function<bool(glm::vec2 pixel)>;

    explicit JoystickControl(const JoystickSettings& settings = {}) : settings(settings) {}

    /// Reads the devices; once per frame, after the frame's events.
    void Update(const InputState& input);

    [[nodiscard]] float Horizontal() const { return axes.x; }
    [[nodiscard]] float Vertical() const { return axes.y; }
    [[nodiscard]] glm::vec2 Axes() const { return axes; }
    /// The primary pointer is held (anywhere, stick or not).
    [[nodiscard]] bool IsPressed() const { return pressed; }
    [[nodiscard]] JoystickVisual Visual() const;

    /// Fixes the axes from code (tests, the autoplay bot) until `ReleaseAxes`; each is kept in [-1, 1].
    void SetAxes(float horizontal, float vertical);
    void ReleaseAxes();

    /// A hidden control lets go of its stick, reads zero and starts no stick until shown again.
    void Show();
    void Hide();
    [[nodiscard]] bool Shown() const { return shown; }

    void SetInterfaceHitTest(InterfaceHitTest test) { hitTest = std::move(test); }
    [[nodiscard]] const JoystickSettings& Settings() const { return settings; }
    void SetSettings(const JoystickSettings& value) { settings = value; }

private:
    void UpdateStick(const InputState& input);
    [[nodiscard]] glm::vec2 ApplyDeadZone(glm::vec2 v) const;

    JoystickSettings settings;
    InterfaceHitTest hitTest;
    glm::vec2 axes{0.0f};
    std::optional<glm::vec2> fixedAxes;
    bool shown = true;
    bool pressed = false;
    bool dragging = false;
    glm::vec2 centre{0.0f};
    glm::vec2 knob{0.0f};
    float radiusPixels = 1.0f;
};

} // namespace wb
