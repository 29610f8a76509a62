/*
 * Launches rockets on the recharge timer and steers those in the air. Run moves the flying rockets
 * first and then considers a launch, so a new rocket gets its first update in the next frame.
 * RocketFlyPhases carries a rocket from StartUp through FlyToTarget to Boom; Explode makes the
 * last change, deals the damage and destroys the rocket. Phase and heading live on the rocket's
 * entity, so rockets fly independently of each other.
 */
#include "weapons/PlayerShootingRocketSystem.h"

#include "base/IBattleFactory.h"
#include "base/IPlayerData.h"
#include "base/ISoundBase.h"
#include "platform/core/Clock.h"
#include "platform/core/MathUtil.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

void PlayerShootingRocketSystem::Declare(wb::EcsInjector& inj) {
    PlayerShootingBaseSystem::Declare(inj);
    inj.Fields(soundBase, filterRockets);
}

void PlayerShootingRocketSystem::Run() {
    gunInfo = playerData ? playerData->GetGunData(GunType::Rocket) : nullptr;
    // Explode dereferences gunInfo, so this check has to come before the rockets are updated.
    if (!gunInfo || filterPlayer->IsEmpty())
        return;
    const float dt = clock->deltaTime;
    UpdateFlyingRockets(dt);

    timer += dt;
    if (timer < gunInfo->RechargeTime())
        return;
    // The timer restarts even when no launch follows; with no enemies the next try is a full
    // recharge away.
    timer = 0.0f;
    const wb::Transform* hero = filterPlayer->Get<MovableModelComponent>(0).Transform.Get();
    if (filterEnemies->IsEmpty() || !hero || !battleFactory)
        return;
    const glm::vec3 heroPos = hero->Position();
    battleFactory->CreateRocket(gunInfo, heroPos + START_HEIGHT * wb::math::UP,
                                FindGroupEnemiesCenterPos(heroPos));
    if (soundBase)
        soundBase->PlaySound(SoundId::RocketFly, 1, true);
}

void PlayerShootingRocketSystem::UpdateFlyingRockets(float dt) {
    for (int i : *filterRockets) {
        RocketTag& rocket = filterRockets->Get<RocketTag>(i);
        RocketFlyPhases& flight = filterRockets->Get<RocketFlyPhases>(i);
        wb::Transform* tr = filterRockets->Get<MovableModelComponent>(i).Transform.Get();
        if (!tr)
            continue;
        switch (flight.FlyPhase) {
        case RocketFlyPhase::StartUp:
            flight.velocityDir = wb::math::UP;
            flight.FlyPhase = RocketFlyPhase::FlyToTarget;
            // Half size at a level fraction of 0, full size at 1.
            if (wb::GameObject* model = flight.rocketObj.Get())
                model->GetTransform().SetLocalScale(
                    glm::vec3(0.5f + 0.5f * LevelFraction(rocket.GunData.get())));
            break;
        case RocketFlyPhase::FlyToTarget: {
            const glm::vec3 toTarget = rocket.TargetPos - tr->Position();
            // The heading turns by at most TURN_RATE * dt, about 0.017 rad in a 60 Hz frame; at 8
            // units/s that makes a circle of 8 units radius.
            flight.velocityDir = wb::math::RotateTowards(flight.velocityDir, toTarget, TURN_RATE * dt);
            tr->Translate(flight.velocityDir * (dt * FLIGHT_SPEED), wb::Space::World);
            tr->SetRotation(wb::math::LookRotation(flight.velocityDir));
            rocket.ExistTime -= dt;
            // Height is tested first, so a rocket that comes low in the frame its time runs out
            // still explodes; one that only times out goes without blast or damage.
            if (tr->Position().y < BLAST_HEIGHT)
                Explode(rocket, flight, *tr);
            else if (rocket.ExistTime <= 0.0f && battleFactory)
                battleFactory->Destroy(&tr->Owner());
            break;
        }
        // A rocket in Boom is left alone, should it still be in the filter.
        default:
            break;
        }
    }
}

void PlayerShootingRocketSystem::Explode(const RocketTag& rocket, RocketFlyPhases& flight,
                                         wb::Transform& tr) {
    if (soundBase)
        soundBase->PlaySound(SoundId::RocketBoom, 1, true);
    flight.FlyPhase = RocketFlyPhase::Boom;
    if (wb::GameObject* model = flight.rocketObj.Get())
        model->SetActive(false);
    // The trail and the explosion are left behind by the rocket, which goes now; both remove
    // themselves when they have played.
    if (wb::GameObject* trace = flight.flyTraceEffect.Get()) {
        if (auto* particles = trace->GetComponent<wb::ParticleEffect>())
            particles->Stop();
        trace->GetTransform().SetParent(tr.Parent());
    }
    if (wb::GameObject* explosion = flight.explosionEffect.Get()) {
        explosion->SetActive(true);
        wb::Transform& blast = explosion->GetTransform();
        blast.SetParent(tr.Parent());
        blast.SetRotation(wb::math::Euler(-90.0f, 0.0f, 0.0f));
        blast.SetLocalScale(glm::vec3(ExplosionScale(LevelFraction(rocket.GunData.get()))));
    }
    // Damage follows the gun's present record, while the explosion's size came from the record the
    // rocket carries.
    HitEnemiesWithin(tr.Position(), *gunInfo);
    if (battleFactory)
        battleFactory->Destroy(&tr.Owner());
}
