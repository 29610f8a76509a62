#pragma once
#include "base/Components.h"
#include "base/Tags.h"
#include "platform/ecs/EcsSystems.h"

class ISoundBase;

namespace wb {
struct GameClock;
class Random;
} // namespace wb

/// At every physics step each living enemy runs at the hero, and within strike range strikes in a
/// fixed rhythm: a wind-up, the hit on the hero at its end, a recovery. Leaving the range cancels
/// the wind-up. In range an enemy is neither pushed nor turned.
class EnemyMoveSystem final : public wb::IEcsRunSystem {
public:
    /// Distance to the hero within which an enemy strikes (inclusive).
    static constexpr float STRIKE_RANGE = 3.0f;
    /// Length of the wind-up and of the recovery (s); each ends when strictly exceeded.
    static constexpr float STRIKE_PHASE_TIME = 0.75f;

    /// Strike phases in `AnimatorModelComponent.AniState`.
    static constexpr int NOT_ENGAGED = 0;
    static constexpr int RUNNING = 1;
    static constexpr int WIND_UP = 2;
    static constexpr int RECOVERY = 3;

    void Declare(wb::EcsInjector& inj) override;
    void Run() override;

    /// Something else was shown on the enemy's model: if it is chasing, its run is told again at its
    /// next step. (While running, `AniTimer` counts the seconds of the run.)
    static void ForgetRun(AnimatorModelComponent& model);

private:
    using EnemyFilter = wb::EcsFilter<
        wb::Inc<EnemyArmyTag, MovableModelComponent, AnimatorModelComponent, DoDamageTag, RigidbodyComponent>,
        wb::Exc<DyingEnemyTag>>;

    void Strike(int index, const wb::EcsEntity& hero, float dt);
    void Chase(AnimatorModelComponent& model, float dt);
    /// A horde's transforms and bodies sit apart on the heap: each run of enemies first has their
    /// liveness and the first line of each (all a chase reads of them) loaded in a tight loop, where
    /// the misses overlap.
    void Touch(int begin, int end) const;
    static constexpr int TOUCH_RUN = 32;

    const wb::GameClock* clock = nullptr;
    wb::Random* rng = nullptr;
    ISoundBase* soundBase = nullptr;
    wb::EcsFilter<wb::Inc<PlayerTag, MovableModelComponent>>* filterPlayer = nullptr;
    EnemyFilter* filterEnemies = nullptr;
};
