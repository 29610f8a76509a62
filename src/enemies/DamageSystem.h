#pragma once
#include "base/Components.h"
#include "base/Events.h"
#include "base/Tags.h"
#include "platform/ecs/EcsSystems.h"
#include "platform/reactive/CompositeDisposable.h"

class IBattleFactory;
class IGameData;
class IPlayerData;
class IPlayerLogic;
class ISoundBase;
class IStartup;

namespace wb {
class GameObject;
struct GameClock;
class MapObjToEnt;
class Random;
namespace reactive {
class Scheduler;
}
} // namespace wb

/// Settles the frame's hits, in three passes. Struck enemies lose life (a thin life line shows
/// over them), the hero's weapon that struck is credited with the life taken, and they die at zero; the dead
/// play their death, drop an experience bonus after lying `LYING_TIME` seconds and sink out of sight over
/// `SINKING_TIME`. The struck hero loses life through the player logic and flinches; `REACTION_DELAY` after
/// the hit the flinch ends and, if his life is gone, he falls, every living enemy stands idle and the battle
/// stops.
class DamageSystem final : public wb::IEcsRunSystem {
public:
    static constexpr float LYING_TIME = 4.0f;
    static constexpr float SINKING_TIME = 2.0f;
    static constexpr float REACTION_DELAY = 0.25f;
    static constexpr const char* HERO_DEATH_STATE = "Soldier@Death01_A";

    /// Death phases in `DyingEnemyTag.Ani`.
    static constexpr int JUST_KILLED = 0;
    static constexpr int LYING = 1;
    static constexpr int SINKING = 2;

    void Declare(wb::EcsInjector& inj) override;
    void Run() override;

private:
    void StrikeEnemies();
    void AnimateDyingEnemies();
    void StrikeHero();
    /// Runs `REACTION_DELAY` after a hit on the hero.
    void HeroHitReaction(const wb::EcsEntity& hero);
    void ShowLifeLine(DamagableTag& damagable, wb::Transform& enemy, EnemyType enemyType);
    /// The object can no longer be struck or pushed.
    void RemoveBody(wb::GameObject& object);
    bool IsConverted(const wb::Transform* tr) const;

    const wb::GameClock* clock = nullptr;
    wb::reactive::Scheduler* scheduler = nullptr;
    wb::Random* rng = nullptr;
    const wb::MapObjToEnt* map = nullptr;
    IGameData* gameData = nullptr;
    IPlayerData* playerData = nullptr;
    IPlayerLogic* playerLogic = nullptr;
    IBattleFactory* battleFactory = nullptr;
    IStartup* startup = nullptr;
    ISoundBase* soundBase = nullptr;
    wb::EcsFilter<wb::Inc<BulletColliderEvent, MovableModelComponent, DamagableTag, AnimatorModelComponent,
                          EnemyArmyTag>,
                  wb::Exc<DyingEnemyTag>>* filterEnemies = nullptr;
    wb::EcsFilter<wb::Inc<AnimatorModelComponent, DyingEnemyTag, MovableModelComponent>>* filterDyingEnemies =
        nullptr;
    wb::EcsFilter<wb::Inc<PlayerTag, BulletColliderEvent, MovableModelComponent, MainPersPlaceComponent,
                          MainPersAnimatorComponent>,
                  wb::Exc<DyingEnemyTag>>* filterDmgPlayer = nullptr;
    /// Every enemy still alive, set idle when the hero dies.
    wb::EcsFilter<wb::Inc<EnemyArmyTag, AnimatorModelComponent>, wb::Exc<DyingEnemyTag>>*
        filterLivingEnemies = nullptr;
    /// The pending hero-hit reactions; the first to run ends them all.
    wb::reactive::CompositeDisposable disposables;
};
