/*
 * Runs the hero's firearm cycle and deals the shots. Run works in two stages: a full recharge
 * picks a target and starts a turn, and the frames after that swing the hero's facing until the
 * turn ends in ShootingNow. ShootingNow and PlayShotSound are the points subclasses replace, while
 * Shot holds the part common to them. Shot leaves damage as an event on the enemy's entity instead
 * of applying it.
 */
#include "weapons/PlayerShootingPistolSystem.h"

#include "base/Converter.h"
#include "base/Events.h"
#include "base/IBattleFactory.h"
#include "base/IPlayerData.h"
#include "base/ISoundBase.h"
#include "platform/anim/Animator.h"
#include "platform/core/Clock.h"
#include "platform/ecs/MapObjToEnt.h"
#include "platform/reactive/Scheduler.h"
#include "platform/scene/Transform.h"
#include "weapons/MainPersWeapon.h"

namespace {

constexpr const char* SHOT_FLAG = "shot";
constexpr const char* TARGET_TAG = "Enemy";

} // namespace

void PlayerShootingPistolSystem::Declare(wb::EcsInjector& inj) {
    PlayerShootingBaseSystem::Declare(inj);
    inj.Fields(soundBase, scheduler, rng);
}

void PlayerShootingPistolSystem::Run() {
    gunInfo = playerData->GetGunData(GetGunType());
    if (!gunInfo || filterPlayer->IsEmpty())
        return;
    MovableModelComponent& hero = filterPlayer->Get<MovableModelComponent>(0);
    MainPersAnimatorComponent& mpAni = filterPlayer->Get<MainPersAnimatorComponent>(0);
    MainPersWeaponComponent& weapons = filterPlayer->Get<MainPersWeaponComponent>(0);
    const float dt = clock->deltaTime;

    if (topDirTimer > 0.0f) {
        weapons.ShootingControlTimer = SHOOTING_CONTROL_TIME;
        // k runs from 0 toward 1: with 0.05 s of the 0.2 s left it is 0.75.
        const float k = (ROTATION_TO_TARGET_TIME - topDirTimer) / ROTATION_TO_TARGET_TIME;
        mpAni.SetTopDirNow(Converter::GetNearestAngle(topDirFrom, topDirTo, k));
        topDirTimer -= dt;
        if (topDirTimer <= 0.0f) {
            // The enemy chosen when the turn began may be gone or no longer the nearest, so the
            // search is repeated; the facing stays on the earlier bearing.
            wb::Transform* target = FindNearestEnemy(hero);
            if (!target)
                return;
            oneTarget.assign(1, &target->Owner());
            ShootingNow(GetForWeapon(weapons, GetGunType()), target->Position(), oneTarget, mpAni);
        }
    }

    timer += dt;
    if (timer < gunInfo->RechargeTime())
        return;
    // Reset before the target check, so with nobody in range the next try waits a whole recharge.
    timer = 0.0f;
    const wb::Transform* target = FindNearestEnemy(hero);
    const wb::Transform* heroTr = hero.Transform.Get();
    if (!target || !heroTr)
        return;
    topDirTimer = ROTATION_TO_TARGET_TIME;
    topDirFrom = mpAni.TopDir;
    topDirTo = mpAni.GetTopDirFor(*heroTr, *target);
}

void PlayerShootingPistolSystem::ShootingNow(const WeaponElements& weapon, const glm::vec3& shootPos,
                                             const std::vector<wb::GameObject*>& dmgEnemies,
                                             MainPersAnimatorComponent mpAni) {
    Shot(weapon, shootPos, dmgEnemies, mpAni);
}

void PlayerShootingPistolSystem::PlayShotSound() {
    soundBase->PlaySound(SoundId::PistolShot1, 3, true);
}

void PlayerShootingPistolSystem::Shot(const WeaponElements& weapon, const glm::vec3& shootPos,
                                      const std::vector<wb::GameObject*>& dmgEnemies,
                                      const MainPersAnimatorComponent& mpAni) {
    // A burst shot may come after the gun's record was fetched in another frame.
    gunInfo = playerData->GetGunData(GetGunType());
    if (!gunInfo)
        return;
    battleFactory->CreateBulletFor(_world, *gunInfo, weapon, shootPos, TARGET_TAG);

    for (const wb::GameObject* enemy : dmgEnemies) {
        if (!enemy || !map->ContainsKey(enemy))
            continue;
        // Assignment replaces an event still waiting on the entity, so two hits before it is
        // consumed do not add up.
        if (const wb::EcsEntity entity = map->Get(enemy); entity.IsAlive())
            entity.GetOrAdd<BulletColliderEvent>() = {gunInfo->DamagePower(),
                                                      DamageSource::FromGun(GetGunType())};
    }
    PlayShotSound();

    wb::Animator* animator = mpAni.animator.Get();
    if (!animator)
        return;
    // In a burst, the shots at 0, 0.1 and 0.2 s raise the flag, the reset due at 0.25 s lowers it,
    // and the shot at 0.3 s raises it again until 0.55 s.
    animator->SetBool(SHOT_FLAG, true);
    // The first reset to come clears the bag, and with it every later shot's pending reset.
    wb::Handle<wb::Animator> flagOwner = animator;
    disposables.Add(scheduler->Every(SHOT_FLAG_TIME, [this, flagOwner](long) {
        if (wb::Animator* a = flagOwner.Get())
            a->SetBool(SHOT_FLAG, false);
        disposables.Clear();
    }));
}
