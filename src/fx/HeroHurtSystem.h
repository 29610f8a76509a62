#pragma once
#include "base/Components.h"
#include "base/Events.h"
#include "base/Tags.h"
#include "fx/BattleEffects.h"
#include "platform/ecs/EcsSystems.h"

/// Lights the red edge of the screen when the living hero is struck, so a hit is felt while the
/// eyes are on the crowd; under a stream of hits it pulses instead of staying lit.
class HeroHurtSystem final : public wb::IEcsRunSystem {
public:
    void Declare(wb::EcsInjector& inj) override { inj.Fields(filterHurt, filterLook); }
    void Run() override;

private:
    wb::EcsFilter<wb::Inc<PlayerTag, BulletColliderEvent>, wb::Exc<DyingEnemyTag>>* filterHurt = nullptr;
    wb::EcsFilter<wb::Inc<BattleEffectsComponent>>* filterLook = nullptr;
};
