#pragma once
#include "base/Components.h"
#include "base/Events.h"
#include "base/Tags.h"
#include "fx/BattleEffects.h"
#include "platform/core/Random.h"
#include "platform/ecs/EcsSystems.h"

#include <vector>

namespace wb {
struct GameClock;
class RenderBounds;
} // namespace wb

/// Shows the frame's hits on enemies after the damage is settled: sparks at the chest, a white blink
/// of the whole body, now and then a stain on the ground; a kill adds a burst and a pool of stains.
/// It only looks: its randomness is its own and it changes no record.
class HitEffectsSystem final : public wb::IEcsRunSystem {
public:
    /// Height of the chest above an enemy's feet, where hits show.
    static constexpr float CHEST_HEIGHT = 1.1f;
    /// Stains lie this far above the ground, over the ground and under the blob shadows' fade.
    static constexpr float STAIN_LIFT = 0.03f;
    /// One struck enemy in this many leaves a stain.
    static constexpr int STAIN_EVERY = 3;

    /// How much larger than a zombie an enemy of `type` is: the boss is a giant, and his hits show at his
    /// size.
    [[nodiscard]] static float SizeOf(EnemyType type);

    void Declare(wb::EcsInjector& inj) override { inj.Fields(clock, filterHits, filterLook); }
    void Run() override;

private:
    struct Blink {
        wb::Handle<wb::RenderBounds> bounds;
        float left;
    };
    void FadeBlinks(float dt, const BattleEffectsComponent& look);
    void StartBlink(wb::RenderBounds& bounds, const BattleEffectsComponent& look);
    void Stain(wb::ParticleEffect& stain, const glm::vec3& feet, float spread);

    const wb::GameClock* clock = nullptr;
    wb::EcsFilter<wb::Inc<BulletColliderEvent, MovableModelComponent, DamagableTag, EnemyArmyTag>>*
        filterHits = nullptr;
    wb::EcsFilter<wb::Inc<BattleEffectsComponent>>* filterLook = nullptr;
    std::vector<Blink> blinks;
    wb::Random rng{0xb700du};
};
