/*
 * Throws a boomerang towards the enemies and moves it along loops that start and end at the hero.
 * Each run first moves the boomerangs in flight, then checks the recharge timer for a throw. The
 * throw stores the gun, the centre and the starting angle in the BoomerangTag, and
 * UpdateBoomerangs computes the position from these and from FlyKoeff, its progress.
 */
#include "weapons/PlayerShootingBoomerangSystem.h"

#include "base/IBattleFactory.h"
#include "base/IPlayerData.h"
#include "base/ISoundBase.h"
#include "base/Providers.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/ecs/MapObjToEnt.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

void PlayerShootingBoomerangSystem::Declare(wb::EcsInjector& inj) {
    PlayerShootingBaseSystem::Declare(inj);
    inj.Fields(soundBase, rng, filterBoomerangs);
}

void PlayerShootingBoomerangSystem::Run() {
    gunInfo = playerData ? playerData->GetGunData(GunType::Boomerang) : nullptr;
    if (!gunInfo || filterPlayer->IsEmpty())
        return;
    wb::Transform* hero = filterPlayer->Get<MovableModelComponent>(0).Transform.Get();
    if (!hero)
        return;
    const float dt = clock->deltaTime;
    UpdateBoomerangs(dt, hero->Position());

    timer += dt;
    if (timer < gunInfo->RechargeTime())
        return;
    timer = 0.0f;
    // Throw sets firstStart and nothing here clears it, so later recharges throw no second
    // boomerang; the first one keeps looping.
    if (!firstStart)
        Throw(*hero);
}

void PlayerShootingBoomerangSystem::Throw(wb::Transform& hero) {
    if (!battleFactory)
        return;
    const glm::vec3 heroPos = hero.Position();
    const glm::vec3 c = FindGroupEnemiesCenterPos(heroPos);
    // The angle lies in the ground plane, from x towards z, matching the cosine and sine in
    // UpdateBoomerangs: a group straight along +z gives pi/2. With no enemy in range, c is the
    // origin and the aim goes there.
    const float angle = std::atan2(c.z - heroPos.z, c.x - heroPos.x);
    wb::GameObject* obj = battleFactory->CreateBoomerang(gunInfo, &hero);
    // The object becomes an entity after this call, so the provider's value is what the entity gets.
    if (auto* tag = obj ? obj->GetComponent<BoomerangTagProvider>() : nullptr) {
        tag->value.GunData = gunInfo;
        tag->value.SniperTr = &hero;
        tag->value.FlyKoeff = 0.0f;
        tag->value.FlyAngle = angle;
    }
    if (soundBase)
        soundBase->PlaySound(SoundId::Boomerang1, 1, true);
    // Reached only with a battle factory; without one, the next recharge tries again.
    firstStart = true;
}

void PlayerShootingBoomerangSystem::UpdateBoomerangs(float dt, const glm::vec3& heroPos) {
    constexpr float PI = glm::pi<float>();
    for (int i : *filterBoomerangs) {
        BoomerangTag& boomerang = filterBoomerangs->Get<BoomerangTag>(i);
        wb::Transform* tr = filterBoomerangs->Get<MovableModelComponent>(i).Transform.Get();
        const wb::Transform* centre = boomerang.SniperTr.Get();
        if (!tr || !centre || !map->ContainsKey(&tr->Owner()))
            continue;
        const float k = boomerang.FlyKoeff;
        // One unit of k is one loop. At k = 0 the reach is 0, at 0.5 it is the full radius exactly
        // along FlyAngle, and at 1 it is back to 0. Between 1 and 2 the sine is negative, which
        // flips the direction: at k = 1.5 the boomerang is at full radius along FlyAngle + pi/2,
        // so each loop is turned a quarter from the last.
        const float reach = std::sin(PI * k) * (boomerang.GunData ? boomerang.GunData->DamageRadius() : 0.0f);
        const float angle = boomerang.FlyAngle - (k * PI / 2.0f - PI / 4.0f);
        // Measured from the centre's current position, so the path moves along with the hero.
        tr->SetPosition(centre->Position() +
                        glm::vec3(reach * std::cos(angle), 0.0f, reach * std::sin(angle)));
        tr->Rotate({0.0f, SPIN_SPEED * dt, 0.0f}, wb::Space::Self);
        boomerang.FlyKoeff += FLY_SPEED * dt;

        const bool nearHero = glm::distance(tr->Position(), heroPos) < NEAR_HERO;
        // playSound marks that the boomerang is already near, so the chance is rolled once per
        // return and not on every frame spent within NEAR_HERO; moving away arms it again.
        if (nearHero && !playSound) {
            playSound = true;
            if (soundBase && rng->Range(0, 100) < SOUND_CHANCE)
                soundBase->PlaySound(SoundId::Boomerang1, 3, true);
        } else if (!nearHero) {
            playSound = false;
        }
    }
}
