#pragma once
#include "platform/ecs/EcsSystems.h"

class IPlayerLogic;

namespace wb {
struct GameClock;
}

/// Regenerates the hero's life once a second: at most one tick a frame, the time past the second
/// dropped at each tick.
class PlayerRestoreLifeSystem final : public wb::IEcsRunSystem {
public:
    void Declare(wb::EcsInjector& inj) override;
    void Run() override;

private:
    const wb::GameClock* clock = nullptr;
    IPlayerLogic* playerLogic = nullptr;
    /// Seconds toward the next tick.
    float timer = 0.0f;
};
