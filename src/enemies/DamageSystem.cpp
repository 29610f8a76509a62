/*
 * Turns the hit events on enemies and hero into lost life, sounds, animations and deaths. Run
 * strikes enemies first, then advances the dying ones, then strikes the hero. DyingEnemyTag links
 * the passes: adding it takes an entity out of the strike filters and, for enemies, starts the
 * phases of AnimateDyingEnemies. The hero's death is settled later, in a scheduler callback that
 * runs outside these passes.
 */
#include "enemies/DamageSystem.h"

#include "base/IBattleFactory.h"
#include "base/IPlayerData.h"
#include "base/IPlayerLogic.h"
#include "base/ISoundBase.h"
#include "base/IStartup.h"
#include "data/GameDataLookup.h"
#include "enemies/AnimatorModel.h"
#include "enemies/EnemyLifeProgressLine.h"
#include "enemies/EnemyMoveSystem.h"
#include "enemies/EnemySounds.h"
#include "platform/anim/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/ecs/MapObjToEnt.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reactive/Scheduler.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Engine.h"

#include <algorithm>

void DamageSystem::Declare(wb::EcsInjector& inj) {
    inj.Fields(clock, scheduler, rng, map, gameData, playerData, playerLogic, battleFactory, startup,
               soundBase);
    inj.Fields(filterEnemies, filterDyingEnemies, filterDmgPlayer, filterLivingEnemies);
}

void DamageSystem::Run() {
    StrikeEnemies();
    AnimateDyingEnemies();
    StrikeHero();
}

// An object the map does not know is skipped by both enemy passes, even if its entity still
// matches the filter.
bool DamageSystem::IsConverted(const wb::Transform* tr) const {
    return tr && map->ContainsKey(&tr->Owner());
}

void DamageSystem::StrikeEnemies() {
    for (int i : *filterEnemies) {
        wb::Transform* tr = filterEnemies->Get<MovableModelComponent>(i).Transform.Get();
        if (!IsConverted(tr))
            continue;
        DamagableTag& damagable = filterEnemies->Get<DamagableTag>(i);
        const EnemyType enemyType = filterEnemies->Get<EnemyArmyTag>(i).EnemyType;
        const BulletColliderEvent& hit = filterEnemies->Get<BulletColliderEvent>(i);
        // A weapon is credited with the life it took, not with what a killing blow had to spare.
        const float dealt = std::clamp(hit.DamagePower, 0.0f, std::max(damagable.Life, 0.0f));
        // With 10 life left and a hit of 25, dealt is 10 and life ends at -15. The inner max above
        // keeps clamp's upper bound from dropping below its lower one, which would be undefined
        // behaviour.
        damagable.Life -= hit.DamagePower;
        if (playerLogic && hit.Source.IsGun())
            playerLogic->AddWeaponDamage(hit.Source.Gun, dealt);
        const bool fatal = damagable.Life <= 0.0f;
        if (soundBase)
            PlayHitSound(*soundBase, enemyType, fatal);
        ShowLifeLine(damagable, *tr, enemyType);
        if (fatal) {
            // The tag excludes the enemy from filterEnemies, so a later hit cannot kill it, or
            // count it for the player, a second time.
            filterEnemies->GetEntity(i).Add<DyingEnemyTag>() = {JUST_KILLED, 0.0f};
            RemoveBody(tr->Owner());
            if (playerLogic)
                playerLogic->KillEnemyNow();
        }
        // Plays on each hit handled here, not just on the fatal one.
        if (wb::ParticleEffect* particles = damagable.DieParticles.Get())
            particles->Play();
    }
}

void DamageSystem::ShowLifeLine(DamagableTag& damagable, wb::Transform& enemy, EnemyType enemyType) {
    wb::GameObject* lineObj = damagable.lifeLineUI.Get();
    if (damagable.Life <= 0.0f) {
        if (lineObj)
            lineObj->SetActive(false);
        return;
    }
    const EnemyData* data = gameData ? FindEnemyData(*gameData, enemyType) : nullptr;
    // A record without positive life would make the division below meaningless, so no line is
    // shown for it.
    if (!data || data->Life() <= 0.0f)
        return;
    EnemyLifeProgressLine* line = lineObj ? lineObj->GetComponent<EnemyLifeProgressLine>() : nullptr;
    if (!line) {
        // The enemy's own bar when its template carries one, else a made one.
        line = enemy.Owner().GetComponentInChildren<EnemyLifeProgressLine>(true);
        if (!line)
            line = &EnemyLifeProgressLine::Create(enemy);
        // Remembered so that the next hit reuses this line instead of searching for or making
        // another. Setup then takes a fraction: 30 of 120 life gives 0.25.
        damagable.lifeLineUI = &line->Owner();
    }
    line->Setup(damagable.Life / data->Life());
}

// Takes away only the physics components; the object itself stays, since the death still has to be
// played on it.
void DamageSystem::RemoveBody(wb::GameObject& object) {
    for (wb::Collider* collider : object.GetComponents<wb::Collider>())
        object.GetEngine().Destroy(*collider);
    if (wb::Rigidbody* body = object.GetComponent<wb::Rigidbody>())
        object.GetEngine().Destroy(*body);
}

void DamageSystem::AnimateDyingEnemies() {
    const float dt = clock->deltaTime;
    for (int i : *filterDyingEnemies) {
        wb::Transform* tr = filterDyingEnemies->Get<MovableModelComponent>(i).Transform.Get();
        if (!IsConverted(tr))
            continue;
        // At most one phase change happens per frame. The bonus is made in the same branch that
        // leaves LYING, so an enemy drops it once.
        DyingEnemyTag& dying = filterDyingEnemies->Get<DyingEnemyTag>(i);
        switch (dying.Ani) {
        case JUST_KILLED:
            dying.Ani = LYING;
            AnimatorModel::SetAnimation(filterDyingEnemies->Get<AnimatorModelComponent>(i),
                                        EnemyAnimation::Die, rng->Range(1, 5), *rng);
            break;
        case LYING:
            dying.Timer += dt;
            if (dying.Timer > LYING_TIME) {
                if (battleFactory) {
                    const glm::vec3 pos = tr->Position();
                    battleFactory->CreateBonus(BonusType::Experience, {pos.x, 0.0f, pos.z});
                }
                dying.Ani = SINKING;
                // The timer is shared by both phases; without the reset, sinking would start at
                // over 4 seconds and end on its first frame.
                dying.Timer = 0.0f;
            }
            break;
        case SINKING:
            tr->Translate({0.0f, -dt, 0.0f}, wb::Space::Self);
            dying.Timer += dt;
            if (dying.Timer > SINKING_TIME && battleFactory)
                battleFactory->Destroy(&tr->Owner());
            break;
        default:
            break;
        }
    }
}

void DamageSystem::StrikeHero() {
    if (!playerData || !playerLogic)
        return;
    for (int i : *filterDmgPlayer) {
        if (playerData->Life().Value() <= 0.0f)
            continue;
        playerLogic->DamageNow(filterDmgPlayer->Get<BulletColliderEvent>(i).DamagePower);
        filterDmgPlayer->Get<MainPersPlaceComponent>(i).DamagedNow = true;
        // Heroes already at zero were skipped above, so the death sound belongs to the hit that
        // took the last life.
        if (playerData->Life().Value() <= 0.0f && soundBase)
            soundBase->PlaySound(SoundId::MainPersDie, 1, true);
        if (wb::Animator* animator = filterDmgPlayer->Get<MainPersAnimatorComponent>(i).animator.Get())
            animator->SetInteger("damage", rng->Range(1, 4));
        const wb::EcsEntity hero = filterDmgPlayer->GetEntity(i);
        // The entity is captured by value because the callback outlives this loop. Every would
        // repeat, so HeroHitReaction has to end the timer itself.
        disposables.Add(scheduler->Every(REACTION_DELAY, [this, hero](long) { HeroHitReaction(hero); }));
    }
}

// Judges life as it is now, not as it was at the hit. With hits at 0 and 0.1 s, the reaction at
// 0.25 s serves both and cancels the one due at 0.35 s; if the second hit was fatal, the death is
// already seen here.
void DamageSystem::HeroHitReaction(const wb::EcsEntity& hero) {
    const MainPersAnimatorComponent* facing = hero.TryGet<MainPersAnimatorComponent>();
    wb::Animator* animator = facing ? facing->animator.Get() : nullptr;
    if (animator)
        animator->SetInteger("damage", 0);
    if (hero.IsAlive() && playerData && playerData->Life().Value() <= 0.0f) {
        if (const MovableModelComponent* movable = hero.TryGet<MovableModelComponent>())
            if (wb::Transform* tr = movable->Transform.Get())
                RemoveBody(tr->Owner());
        // Takes the hero out of filterDmgPlayer, so he is not struck again after his death.
        hero.Add<DyingEnemyTag>();
        if (animator) {
            animator->SetBool("shot", false);
            animator->SetBool("move", false);
            animator->SetInteger("damage", 0);
            animator->Play(HERO_DEATH_STATE);
        }
        // Every enemy, not only those struck this frame: they have nothing left to chase.
        for (int i : *filterLivingEnemies) {
            AnimatorModelComponent& model = filterLivingEnemies->Get<AnimatorModelComponent>(i);
            AnimatorModel::SetAnimation(model, EnemyAnimation::Idle, 0, *rng);
            EnemyMoveSystem::ForgetRun(model);
        }
        if (startup)
            startup->MainPersIsDie();
    }
    // Stays last: it ends the timer whose callback is running, and the captured entity that hero
    // refers to may go with it.
    disposables.Clear();
}
