#pragma once
#include "base/Components.h"
#include "base/Tags.h"
#include "platform/ecs/EcsSystems.h"
#include "platform/reactive/CompositeDisposable.h"

#include <vector>

class IBattleFactory;
class IGameData;
class IPlayerData;
class IUISystem;
class WaveData;

namespace wb {
struct GameClock;
namespace reactive {
class Scheduler;
}
} // namespace wb

/// Runs each wave: at every wave change it opens the wave notice, waits two seconds, then creates
/// an enemy of each spawn stream every time that stream's interval has passed, around the hero.
/// A wave change in the middle of a wave stops the old wave's streams at once.
class EnemyGeneratorSystem final : public wb::IEcsInitSystem,
                                   public wb::IEcsRunSystem,
                                   public wb::IEcsDestroySystem {
public:
    static constexpr const char* WAVE_TITLE_POPUP = "UIPopups/WaveTitlePopup";
    /// Seconds between the notice and the first spawn interval.
    static constexpr float NOTICE_TIME = 2.0f;

    /// States of `state`.
    static constexpr int NOTICE_PENDING = -1;
    static constexpr int WAITING = 0;
    static constexpr int SPAWNING = 1;

    void Declare(wb::EcsInjector& inj) override;
    void Init() override;
    void Run() override;
    void Destroy() override { disposables.Clear(); }

private:
    int WaveCount() const;
    void Spawn();

    const wb::GameClock* clock = nullptr;
    wb::reactive::Scheduler* scheduler = nullptr;
    wb::EcsWorld* _world = nullptr;
    IBattleFactory* battleFactory = nullptr;
    IUISystem* uiSystem = nullptr;
    IGameData* gameData = nullptr;
    IPlayerData* playerData = nullptr;
    wb::EcsFilter<wb::Inc<PlayerTag, MovableModelComponent>>* filterPlayer = nullptr;
    /// Seconds in the current state.
    float timer = 0.0f;
    int state = NOTICE_PENDING;
    /// Index of the wave being spawned.
    int waveIndex = 0;
    /// One timer per spawn stream of the wave.
    std::vector<float> enemyGenerateTimers;
    /// The frame bound was met in this wave (warned once).
    bool warnedOfCrowd = false;
    const WaveData* curWaveData = nullptr;
    wb::reactive::CompositeDisposable disposables;
};
