#pragma once
#include "base/Components.h"
#include "platform/ecs/EcsSystems.h"

namespace wb {
struct GameClock;
}

/// Shows the frames of each second on the first `DebugInfoComponent`'s label. Not scheduled in the
/// game; a debug build of the schedule may add it.
class DebugInfoSystem final : public wb::IEcsInitSystem, public wb::IEcsRunSystem {
public:
    void Declare(wb::EcsInjector& inj) override { inj.Fields(filter, clock); }
    void Init() override;
    void Run() override;

private:
    const wb::GameClock* clock = nullptr;
    wb::EcsFilter<wb::Inc<DebugInfoComponent>>* filter = nullptr;
    /// Start (game time, s) of the current one-second window.
    float time = 0.0f;
    int fpsCounter = 0;
};
