#pragma once
#include "base/Components.h"
#include "base/Events.h"
#include "base/Tags.h"
#include "fx/BattleEffects.h"
#include "fx/DamageNumbers.h"
#include "platform/core/Random.h"
#include "platform/ecs/EcsSystems.h"

namespace wb {
struct GameClock;
class PreferencesModule;
} // namespace wb

/// Floats the damage of the frame's hits on enemies over them, while the player has the numbers
/// switched on (preference "damage_numbers", off by default). It only looks: its randomness is its
/// own and it changes no record.
class DamageNumbersSystem final : public wb::IEcsRunSystem {
public:
    /// A number starts this far above the chest, times the enemy's size, and up to `SPREAD` (m) to
    /// either side, so numbers of neighbours do not sit on one another.
    static constexpr float LIFT = 0.5f;
    static constexpr float SPREAD = 0.3f;

    void Declare(wb::EcsInjector& inj) override { inj.Fields(clock, prefs, filterHits, filterLook); }
    void Run() override;

private:
    const wb::GameClock* clock = nullptr;
    const wb::PreferencesModule* prefs = nullptr;
    wb::EcsFilter<wb::Inc<BulletColliderEvent, MovableModelComponent, DamagableTag, EnemyArmyTag>>*
        filterHits = nullptr;
    wb::EcsFilter<wb::Inc<BattleEffectsComponent>>* filterLook = nullptr;
    DamageNumbers numbers;
    wb::Random rng{0xd16175u};
};
