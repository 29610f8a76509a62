#pragma once
#include "base/Components.h"
#include "base/Tags.h"
#include "platform/ecs/EcsSystems.h"

class IBattleFactory;
class IStartup;

namespace wb {
struct GameClock;
class MapObjToEnt;
} // namespace wb

/// Boss mode: every ordinary enemy (dying ones too) flees from the hero at six times its walking
/// speed and is removed once far away; when none is left the system switches itself off.
class EnemyMoveOutSystem final : public wb::IEcsRunSystem {
public:
    /// Distance from the hero beyond which a fleeing enemy is removed.
    static constexpr float GONE_DISTANCE = 20.0f;

    void Declare(wb::EcsInjector& inj) override;
    void Run() override;

private:
    const wb::GameClock* clock = nullptr;
    const wb::MapObjToEnt* map = nullptr;
    IBattleFactory* battleFactory = nullptr;
    IStartup* startup = nullptr;
    wb::EcsFilter<wb::Inc<PlayerTag, MovableModelComponent>>* filterPlayer = nullptr;
    wb::EcsFilter<wb::Inc<EnemyArmyTag, MovableModelComponent>, wb::Exc<EnemyBossTag>>* filterEnemies =
        nullptr;
};
