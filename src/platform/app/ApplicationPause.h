#pragma once
#include "platform/scene/Engine.h"

namespace wb {

/// A component that hears when the program is suspended and when it comes back.
class IApplicationPauseHandler {
public:
    virtual ~IApplicationPauseHandler() = default;
    /// True when the program is suspended (its window lost the focus or was minimised, the phone sent
    /// it to the background), false when it is back.
    virtual void OnApplicationPause(bool paused) = 0;
};

/// Whether the program is suspended, as the runner reports it. No frames run while it is, so the
/// game clock stands still; a component that must know how long the pause lasted measures it on the
/// `WallClock`.
class ApplicationPause : public EngineModule {
public:
    explicit ApplicationPause(Engine& engine) : engine(engine) {}

    /// On a change, tells every handler that is active and enabled; repeating the state tells nobody.
    void SetPaused(bool paused);
    [[nodiscard]] bool Paused() const { return paused; }

private:
    Engine& engine;
    bool paused = false;
};

} // namespace wb
