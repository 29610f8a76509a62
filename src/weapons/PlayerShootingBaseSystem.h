#pragma once
#include "base/Components.h"
#include "base/Tags.h"
#include "platform/ecs/EcsSystems.h"

#include <glm/vec3.hpp>

class IBattleFactory;
class IGameData;
class IPlayerData;
class PlayerGunInfo;

namespace wb {
struct GameClock;
class MapObjToEnt;
class Transform;
} // namespace wb

/// The hero with what the guns move and animate.
using ArmedHeroFilter = wb::EcsFilter<
    wb::Inc<PlayerTag, MovableModelComponent, MainPersAnimatorComponent, MainPersWeaponComponent>>;
/// The enemies the guns aim at: alive and not yet dying.
using LivingEnemiesFilter =
    wb::EcsFilter<wb::Inc<EnemyArmyTag, MovableModelComponent, DamagableTag>, wb::Exc<DyingEnemyTag>>;

/// What every weapon of the hero shares: the hero, the living enemies that can be hit, the gun as
/// the hero owns it, and the choice of targets within the gun's range.
class PlayerShootingBaseSystem : public wb::IEcsRunSystem {
public:
    void Declare(wb::EcsInjector& inj) override;
    void Run() override {}

    /// The nearest living enemy within the gun's `DamageDistance` (one exactly at it counts); among
    /// equally near ones the first in the filter. Null when there is none or the hero is gone.
    [[nodiscard]] wb::Transform* FindNearestEnemy(MovableModelComponent& hero);
    /// Mean position of the enemies within the gun's range of `plPos`; the origin when there is none.
    [[nodiscard]] glm::vec3 FindGroupEnemiesCenterPos(const glm::vec3& plPos);

protected:
    /// Hits every living enemy with an entity within the gun's `DamageRadius` of `center` (the edge
    /// counts) with its `DamagePower`, in the gun's name; a later hit in the same frame replaces an
    /// earlier one.
    void HitEnemiesWithin(const glm::vec3& center, const PlayerGunInfo& gun);
    /// How far `gun` has grown past its designer record: 0 at gun level 1, 1 at level 5. 0 without a gun
    /// or when the record has no radius growth.
    [[nodiscard]] float LevelFraction(const PlayerGunInfo* gun) const;
    /// Uniform scale of an explosion effect at the level fraction `f`: 1.5 at level 1, 4.0 at level 5.
    [[nodiscard]] static float ExplosionScale(float f) { return 1.5f + 2.5f * f; }

    wb::EcsWorld* _world = nullptr;
    const wb::GameClock* clock = nullptr;
    const wb::MapObjToEnt* map = nullptr;
    IGameData* gameData = nullptr;
    IPlayerData* playerData = nullptr;
    IBattleFactory* battleFactory = nullptr;
    ArmedHeroFilter* filterPlayer = nullptr;
    LivingEnemiesFilter* filterEnemies = nullptr;
    /// This system's gun as the hero owns it; fetched again at the start of every run, null while not owned.
    std::shared_ptr<const PlayerGunInfo> gunInfo;
};
