/*
 * Runs the boss fight: siren and red light, the check for victory, and a state machine for each
 * boss. A boss drops in once and then cycles through idling, throwing a fireball and walking at
 * the hero. StateTime counts the seconds in the current state, and Param1Float holds the length of
 * the idle, throw and walk states, drawn by the state before. Bosses on the ground are turned to
 * the hero after their state step.
 */
#include "enemies/EnemyBoss01System.h"

#include "base/IBattleFactory.h"
#include "base/IPlayerLogic.h"
#include "base/ISceneContext.h"
#include "base/ISoundBase.h"
#include "base/IStartup.h"
#include "data/GameDataLookup.h"
#include "enemies/AnimatorModel.h"
#include "platform/anim/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reactive/Scheduler.h"
#include "platform/render/Light.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace {

constexpr const char* ATTACK = "attack";
constexpr const char* MOVE = "move";
constexpr int RIGHT_HAND = 1;
constexpr int LEFT_HAND = 2;

} // namespace

void EnemyBoss01System::Declare(wb::EcsInjector& inj) {
    inj.Fields(_world, gameData, battleFactory, playerLogic, soundBase, sceneContext, startup, clock, rng,
               scheduler);
    inj.Fields(filterPlayer, filterBoss);
}

void EnemyBoss01System::Run() {
    const float dt = clock->deltaTime;
    SirenAndLight(dt);
    // Must run before prevBossesCount is renewed at the end of Run: a win is a count above zero
    // last frame and an empty filter now. The renewal then stores 0, so the win is declared once.
    CheckVictory();

    const wb::Transform* hero =
        filterPlayer->IsEmpty() ? nullptr : filterPlayer->Get<MovableModelComponent>(0).Transform.Get();
    for (int i : *filterBoss) {
        EnemyBossTag& boss = filterBoss->Get<EnemyBossTag>(i);
        wb::Transform* tr = filterBoss->Get<MovableModelComponent>(i).Transform.Get();
        if (!tr)
            continue;
        switch (boss.State) {
        case DROP_IN:
            DropIn(boss, *tr, dt);
            break;
        case IDLE:
            Idle(boss, filterBoss->Get<AnimatorModelComponent>(i), dt);
            break;
        case THROW:
            Throw(boss, filterBoss->Get<AnimatorModelComponent>(i), hero, dt);
            break;
        case WALK:
            Walk(boss, i, hero, dt);
            break;
        default:
            break;
        }
    }
    // A falling boss does not turn; one on the ground faces the hero, upright.
    if (hero)
        for (int i : *filterBoss)
            if (wb::Transform* tr = filterBoss->Get<MovableModelComponent>(i).Transform.Get();
                tr && filterBoss->Get<EnemyBossTag>(i).State > DROP_IN)
                tr->LookAt({hero->Position().x, tr->Position().y, hero->Position().z});
    prevBossesCount = filterBoss->GetEntitiesCount();
}

void EnemyBoss01System::SirenAndLight(float dt) {
    bossSireneTimer += dt;
    wb::Light* light = sceneContext ? sceneContext->LocationLight().Get() : nullptr;
    // Restoring comes before the siren branch, which saves the current colour; in the other order
    // a long frame could save red as the colour to return to. RED_LIGHT_TIME has to stay below
    // SIREN_PERIOD for the same reason.
    if (bossSireneTimer > RED_LIGHT_TIME && lightSelector) {
        if (light)
            light->SetColor(lightColor);
        lightSelector = false;
    }
    if (bossSireneTimer > SIREN_PERIOD) {
        // Subtracting instead of zeroing keeps the overshoot, so the sirens do not drift later
        // with the frame length.
        bossSireneTimer -= SIREN_PERIOD;
        if (soundBase)
            soundBase->PlaySound(SoundId::BossSirene, 1, true);
        if (light) {
            lightColor = light->GetColor();
            light->SetColor(RED_LIGHT);
        }
        lightSelector = true;
    }
}

void EnemyBoss01System::CheckVictory() {
    // Before the first boss lives (its entity may come a frame after boss mode) nothing is won.
    if (prevBossesCount == 0 || !filterBoss->IsEmpty())
        return;
    if (startup) {
        // Called on a win too; DamageSystem makes the same call when the hero falls.
        startup->MainPersIsDie();
        startup->StopMoveOutSytem();
    }
    if (playerLogic)
        playerLogic->SetLevelResultState(LevelResultState::Win);
}

void EnemyBoss01System::DropIn(EnemyBossTag& boss, wb::Transform& tr, float dt) {
    boss.StateTime += dt;
    // The seconds serve directly as the fraction of the path, so after 0.25 s of falling the boss
    // is a quarter of the way. They are not divided by DROP_TIME; with a value other than 1 the
    // fall would end short of or past fightPosition and then jump there.
    tr.SetPosition(boss.startPosition +
                   (boss.fightPosition - boss.startPosition) * std::min(boss.StateTime, DROP_TIME));
    if (boss.StateTime <= DROP_TIME)
        return;
    tr.SetPosition(boss.fightPosition);
    boss.State = IDLE;
    boss.StateTime = 0.0f;
    if (wb::GameObject* effect = boss.initDropEffect.Get())
        effect->SetActive(true);
    boss.Param1Float = rng->Range(2.0f, 4.0f);
}

void EnemyBoss01System::Idle(EnemyBossTag& boss, const AnimatorModelComponent& model, float dt) {
    boss.StateTime += dt;
    if (boss.StateTime <= boss.Param1Float)
        return;
    boss.State = THROW;
    boss.StateTime = 0.0f;
    // Draws below 50 choose the right hand, the others the left. Throw reads the same number later
    // to pick the hand the fireball leaves from.
    boss.Param2Int = rng->Range(0, 100) < 50 ? RIGHT_HAND : LEFT_HAND;
    boss.Param1Float = rng->Range(2.0f, 4.0f);
    boss.Dropped = false;
    wb::Animator* animator = model.animator.Get();
    // The state has already changed, so a boss without an animator still throws, just without the
    // gesture.
    if (!animator)
        return;
    animator->SetInteger(ATTACK, boss.Param2Int);
    pendingResets.emplace_back(animator);
    disposables.Add(scheduler->Every(ATTACK_RESET_TIME, [this](long) { ResetAttacks(); }));
}

// The first timer to fire resets the waiting animators together and cancels the remaining timers,
// so a second boss that attacked shortly after the first is reset early. Handles are tested
// because an animator may be gone by then.
void EnemyBoss01System::ResetAttacks() {
    for (const wb::Handle<wb::Animator>& animator : pendingResets)
        if (animator)
            animator->SetInteger(ATTACK, 0);
    pendingResets.clear();
    disposables.Clear();
}

void EnemyBoss01System::Throw(EnemyBossTag& boss, const AnimatorModelComponent& model,
                              const wb::Transform* hero, float dt) {
    boss.StateTime += dt;
    if (boss.StateTime > THROW_AT && !boss.Dropped) {
        // Set even when no fireball can be made, so each throw makes one attempt and one sound.
        // The throw can last as little as 2 seconds, so THROW_AT must stay below that for each
        // throw to reach this point.
        boss.Dropped = true;
        const wb::Transform* hand =
            boss.Param2Int == LEFT_HAND ? boss.leftHandBullet.Get() : boss.rightHandBullet.Get();
        const EnemyData* record = gameData ? FindEnemyData(*gameData, EnemyType::Boss1) : nullptr;
        if (hand && hero && record && battleFactory)
            battleFactory->CreateBulletForBoss(_world, *record, hand->Position(), hero->Position(),
                                               TARGET_TAG);
        if (soundBase)
            soundBase->PlaySound(SoundId::BossThrowFireball, 1, false);
    }
    if (boss.StateTime <= boss.Param1Float)
        return;
    boss.State = WALK;
    boss.StateTime = 0.0f;
    boss.Dropped = false;
    boss.Param1Float = rng->Range(5.0f, 5.5f);
    if (wb::Animator* animator = model.animator.Get())
        animator->SetBool(MOVE, true);
    if (soundBase)
        soundBase->PlaySound(SoundId::BossGo1, 1, false);
}

void EnemyBoss01System::Walk(EnemyBossTag& boss, int index, const wb::Transform* hero, float dt) {
    const AnimatorModelComponent& model = filterBoss->Get<AnimatorModelComponent>(index);
    const wb::Transform* tr = filterBoss->Get<MovableModelComponent>(index).Transform.Get();
    if (hero && tr) {
        const glm::vec3 toHero = hero->Position() - tr->Position();
        // Puts the model back over its root, which is what the force below moves.
        AnimatorModel::SetLocalPosition(model, glm::vec3(0.0f));
        // The length check avoids normalizing a near-zero vector, which would give NaN. Since the
        // direction is normalized, the push does not depend on the distance to the hero.
        if (wb::Rigidbody* body = filterBoss->Get<RigidbodyComponent>(index).Rigidbody.Get();
            body && glm::length(toHero) > 1e-4f)
            body->AddForce(glm::normalize(toHero) * (WALK_FORCE * dt));
    }
    // Counts without a hero as well, so the walk ends and the cycle goes on.
    boss.StateTime += dt;
    if (boss.StateTime <= boss.Param1Float)
        return;
    if (wb::Animator* animator = model.animator.Get())
        animator->SetBool(MOVE, false);
    boss.State = IDLE;
    boss.StateTime = 0.0f;
    boss.Param1Float = rng->Range(2.0f, 4.0f);
}
