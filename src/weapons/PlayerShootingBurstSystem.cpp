/*
 * Stretches one shot of the pistol cycle into a burst. ShootingNow keeps its own copy of the
 * shot's arguments, fires the first shot itself and leaves the rest to a scheduler ticker, so a
 * burst does not depend on Run being called meanwhile. Each shot goes through the inherited Shot,
 * which deals the hits.
 */
#include "weapons/PlayerShootingBurstSystem.h"

#include "base/ISoundBase.h"
#include "platform/core/Random.h"
#include "platform/reactive/Scheduler.h"
#include "platform/scene/GameObject.h"

void PlayerShootingBurstSystem::ShootingNow(const WeaponElements& weapon, const glm::vec3& shootPos,
                                            const std::vector<wb::GameObject*>& dmgEnemies,
                                            MainPersAnimatorComponent mpAni) {
    std::erase_if(bursts, [](const Burst& b) { return !b.ticker.Active(); });
    PlayBurstSounds();

    Burst& burst = bursts.emplace_back();
    burst.weapon = weapon;
    burst.shootPos = shootPos;
    // Raw pointers become handles here, since an enemy may be destroyed before the last shot.
    burst.dmgEnemies.assign(dmgEnemies.begin(), dmgEnemies.end());
    burst.mpAni = mpAni;
    FireBurstShot(burst);
    // The list keeps each element in place, and the ticker ends with its burst, so the pointer holds.
    Burst* running = &burst;
    // shotsFired is already 1 here, so five ticks follow, at 0.1 to 0.5 s, before the ticker ends
    // itself.
    burst.ticker = scheduler->Every(BURST_PERIOD, [this, running](long) {
        FireBurstShot(*running);
        if (running->shotsFired >= BURST_SHOTS)
            running->ticker.Dispose();
    });
}

void PlayerShootingBurstSystem::PlayBurstSounds() {
    soundBase->StopSound(firstSound, soundCount);
    soundBase->PlaySound(SoundAt(firstSound, rng->Range(0, soundCount)), 1, true);
    // Draws 81 to 99 pass, 19 in 100.
    if (rng->Range(0, 100) > RICOCHET_ABOVE)
        soundBase->PlaySound(SoundAt(SoundId::Rikoshet1, rng->Range(0, 3)), 1, true);
}

void PlayerShootingBurstSystem::FireBurstShot(Burst& burst) {
    struck.clear();
    for (const wb::Handle<wb::GameObject>& enemy : burst.dmgEnemies)
        struck.push_back(enemy.Get());
    ++burst.shotsFired;
    Shot(burst.weapon, burst.shootPos, struck, burst.mpAni);
}
