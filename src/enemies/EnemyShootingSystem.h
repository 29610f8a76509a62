#pragma once
#include "base/Components.h"
#include "base/Tags.h"
#include "platform/ecs/EcsSystems.h"

class IBattleFactory;
class IGameData;

namespace wb {
struct GameClock;
}

/// The shot clock of shooting enemies. When a shooter's clock runs out it is re-armed by its
/// interval, and if the hero is beyond strike range but within `SHOT_RANGE` the shooter throws a
/// slow fireball at him: slow enough to see coming and step aside.
class EnemyShootingSystem final : public wb::IEcsRunSystem {
public:
    /// Farthest hero a shooter aims at.
    static constexpr float SHOT_RANGE = 12.0f;
    /// Flight speed of a shooter's fireball (units per second).
    static constexpr float SHOT_SPEED = 6.0f;
    /// Height above the ground at which the fireball flies.
    static constexpr float SHOT_HEIGHT = 1.2f;
    /// Tag of what the fireball hurts.
    static constexpr const char* SHOT_TARGET_TAG = "Player";

    void Declare(wb::EcsInjector& inj) override;
    void Run() override;

private:
    void Shoot(int index, const glm::vec3& heroPos);

    const wb::GameClock* clock = nullptr;
    wb::EcsWorld* _world = nullptr;
    IGameData* gameData = nullptr;
    IBattleFactory* battleFactory = nullptr;
    wb::EcsFilter<wb::Inc<PlayerTag, MovableModelComponent>>* filterPlayer = nullptr;
    /// Dead shooters keep their clock still.
    wb::EcsFilter<wb::Inc<EnemyShooterArmyTag, MovableModelComponent, EnemyArmyTag>, wb::Exc<DyingEnemyTag>>*
        filterShooters = nullptr;
};
