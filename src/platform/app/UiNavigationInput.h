#pragma once
#include "platform/scene/Engine.h"

namespace wb {

/// Drives the interface's focus from the keyboard and gamepads at the frame's input step: arrows and
/// the D-pad move it, Enter and A press, Escape, the back key and B cancel. A back press that no
/// window took is left for the game (`BackUnhandled`), which opens its pause screen with it.
class UiNavigationInput : public EngineModule {
public:
    /// Runs right after the input devices are sampled.
    static constexpr int INPUT_ORDER = 10;

    explicit UiNavigationInput(Engine& engine);
    ~UiNavigationInput() override;
    UiNavigationInput(const UiNavigationInput&) = delete;
    UiNavigationInput& operator=(const UiNavigationInput&) = delete;

    /// Escape, back or B went down in this frame and no window's cancel button took it.
    [[nodiscard]] bool BackUnhandled() const { return backUnhandled; }

private:
    void Step();

    Engine& engine;
    int hook = 0;
    bool backUnhandled = false;
};

} // namespace wb
