/*
 * Drops dynamite on a timer and drives each bomb from burning fuse to explosion to removal. Run
 * fetches the gun, advances the existing bombs and only then considers a new one, so a fresh bomb
 * is first updated in a later run. The state lives in each BombTag, while the recharge timer
 * belongs to the system.
 */
#include "weapons/PlayerShootingBombSystem.h"

#include "base/IBattleFactory.h"
#include "base/IPlayerData.h"
#include "base/ISoundBase.h"
#include "platform/core/Clock.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

void PlayerShootingBombSystem::Declare(wb::EcsInjector& inj) {
    PlayerShootingBaseSystem::Declare(inj);
    inj.Fields(soundBase, filterBombs);
}

void PlayerShootingBombSystem::Run() {
    gunInfo = playerData ? playerData->GetGunData(GunType::Dynamite) : nullptr;
    // Past this point gunInfo is not null, which DamageEnemies relies on when it dereferences it.
    if (!gunInfo || filterPlayer->IsEmpty())
        return;
    const float dt = clock->deltaTime;
    // Must come before the recharge test, whose early return would otherwise leave burning bombs
    // frozen between throws.
    UpdateBombTimers(dt);

    timer += dt;
    if (timer < gunInfo->RechargeTime())
        return;
    // Restarts from zero, not from the overshoot: a period of 2 s reached at 2.1 s drops the extra
    // 0.1 s.
    timer = 0.0f;
    const wb::Transform* hero = filterPlayer->Get<MovableModelComponent>(0).Transform.Get();
    if (!hero || !battleFactory)
        return;
    battleFactory->CreateBomb(hero->Position(), gunInfo);
    if (soundBase)
        soundBase->PlaySound(SoundId::DynamiteFitil, 1, true);
}

void PlayerShootingBombSystem::UpdateBombTimers(float dt) {
    for (int i : *filterBombs) {
        BombTag& bomb = filterBombs->Get<BombTag>(i);
        const MovableModelComponent& model = filterBombs->Get<MovableModelComponent>(i);
        switch (bomb.BombState) {
        case BombState::Idle:
            // ExistTime has two meanings: in Idle it is the fuse time left and counts down; in
            // Explosion it is the time since the blast and counts up, hence the reset to 0 at the
            // change of state.
            bomb.ExistTime -= dt;
            if (bomb.ExistTime > 0.0f)
                break;
            if (wb::Transform* dynamite = bomb.BombTr.Get())
                dynamite->Owner().SetActive(false);
            if (soundBase) {
                soundBase->StopSound(SoundId::DynamiteFitil, 1);
                soundBase->PlaySound(SoundId::DynamiteBoom, 1, true);
            }
            if (wb::Transform* explosion = bomb.ExplosionTr.Get()) {
                explosion->Owner().SetActive(true);
                // Sized by the bomb's own GunData, whereas the damage uses gunInfo. A level
                // fraction of 0.5 gives 1.5 + 2.5 * 0.5 = 2.75; a bomb without gun data gets 1.5.
                explosion->SetLocalScale(glm::vec3(ExplosionScale(LevelFraction(bomb.GunData.get()))));
            }
            DamageEnemies(model);
            // Leaving Idle makes the damage and the boom happen once per bomb.
            bomb.BombState = BombState::Explosion;
            bomb.ExistTime = 0.0f;
            break;
        case BombState::Explosion:
            bomb.ExistTime += dt;
            if (bomb.ExistTime > EXPLOSION_TIME && battleFactory)
                if (wb::Transform* tr = model.Transform.Get())
                    battleFactory->Destroy(&tr->Owner());
            break;
        default:
            break;
        }
    }
}

void PlayerShootingBombSystem::DamageEnemies(const MovableModelComponent& bomb) {
    if (const wb::Transform* tr = bomb.Transform.Get())
        HitEnemiesWithin(tr->Position(), *gunInfo);
}
