#pragma once
#include "platform/ecs/EcsSystems.h"
#include "platform/reactive/CompositeDisposable.h"

class IGameData;
class IPlayerData;
class IPlayerLogic;
class WaveData;

namespace wb {
struct GameClock;
namespace reactive {
class Scheduler;
}
} // namespace wb

/// Times the current wave and moves the player data on to the next one when its duration has
/// passed. The wave change it causes comes back through the main-thread queue and restarts the
/// timer, so one wave end advances the wave once; at the last wave nothing more happens.
class ChangeEnemiesWaveSystem final : public wb::IEcsInitSystem,
                                      public wb::IEcsRunSystem,
                                      public wb::IEcsDestroySystem {
public:
    void Declare(wb::EcsInjector& inj) override;
    void Init() override;
    void Run() override;
    void Destroy() override { disposables.Clear(); }

private:
    const wb::GameClock* clock = nullptr;
    wb::reactive::Scheduler* scheduler = nullptr;
    IGameData* gameData = nullptr;
    IPlayerData* playerData = nullptr;
    IPlayerLogic* playerLogic = nullptr;
    /// Seconds spent in the current wave.
    float timer = 0.0f;
    /// None until the first wave notification.
    const WaveData* curWaveData = nullptr;
    wb::reactive::CompositeDisposable disposables;
};
