#pragma once
#include "platform/scene/Engine.h"

#include <optional>
#include <utility>

namespace wb {

/// The window's display mode as the game sees it: the settings screen asks for fullscreen or a
/// window, and the runner, which owns the window, follows the request and reports what it is.
class DisplayMode : public EngineModule {
public:
    explicit DisplayMode(Engine&) {}

    /// What the window is (or will be once the request is followed).
    [[nodiscard]] bool Fullscreen() const { return request.value_or(fullscreen); }
    void RequestFullscreen(bool on) { request = on; }

    /// For the runner: the request not yet followed, taken once.
    [[nodiscard]] std::optional<bool> TakeRequest() { return std::exchange(request, std::nullopt); }
    /// For the runner: what the window is now (its own keys toggle it too).
    void Report(bool isFullscreen) { fullscreen = isFullscreen; }

private:
    bool fullscreen = false;
    std::optional<bool> request;
};

} // namespace wb
