#pragma once
#include "base/Components.h"
#include "platform/ecs/EcsSystems.h"

class IPlayerData;

namespace wb {
struct GameClock;
}

/// Pushes the hero by the stick at every physics step, at its `MoveSpeed` times the hero's `Speed`
/// ability (1 at the battle's start, raised by the level-up choices), and keeps its facing: while the guns
/// hold the facing (`ShootingControlTimer`) it is left alone; once they let go, it swings to the movement
/// direction over 0.5 s of movement and then follows it. A hero standing still keeps its facing.
class PlayerMoveSystem final : public wb::IEcsRunSystem {
public:
    /// Length of the swing back to the movement direction (s).
    static constexpr float TOP_DIR_BLEND_TIME = 0.5f;

    void Declare(wb::EcsInjector& inj) override;
    void Run() override;

private:
    void UpdateFacing(MainPersAnimatorComponent& animator, MainPersWeaponComponent& weapon, float moveAngle,
                      float dt);

    [[nodiscard]] float SpeedFactor() const;

    const wb::GameClock* clock = nullptr;
    const IPlayerData* playerData = nullptr;
    wb::EcsFilter<wb::Inc<InputEventComponent, MovableModelComponent, MainPersAnimatorComponent,
                          RigidbodyComponent, MainPersWeaponComponent>>* filter = nullptr;
    /// Seconds left of the swing back to the movement direction.
    float topDirTimer = 0.0f;
    /// Facing (degrees) where the swing began.
    float topDirFrom = 0.0f;
    /// The guns held the facing during the previous steps.
    bool lastStateIsShooting = false;
};
