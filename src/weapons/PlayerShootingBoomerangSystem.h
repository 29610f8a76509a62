#pragma once
#include "weapons/PlayerShootingBaseSystem.h"

class ISoundBase;

namespace wb {
class Random;
}

/// The boomerang: thrown once, in the first frame the gun is owned, towards the centre of the enemies
/// in range (towards the origin when none is). It then swings around the hero for the rest of the battle
/// in a four-petal rose: its distance is R × |sin(π t / 2)| with R the gun's current `DamageRadius`, the
/// petals peak at the throw's bearing and 90°, 180° and 270° further round, one every 2 s, and between
/// petals it passes through the hero. It hits by contact; passing close to the hero it sometimes whooshes.
class PlayerShootingBoomerangSystem final : public PlayerShootingBaseSystem {
public:
    /// Growth of `FlyKoeff` per second; a petal is one unit of it, so 2 s.
    static constexpr float FLY_SPEED = 0.5f;
    /// Spin about the vertical (degrees per second).
    static constexpr float SPIN_SPEED = 440.0f;
    /// Within this distance of the hero the boomerang counts as passing him.
    static constexpr float NEAR_HERO = 0.5f;
    /// Chance in 100 of a whoosh at each pass.
    static constexpr int SOUND_CHANCE = 30;

    void Declare(wb::EcsInjector& inj) override;
    void Run() override;

private:
    void UpdateBoomerangs(float dt, const glm::vec3& heroPos);
    void Throw(wb::Transform& hero);

    ISoundBase* soundBase = nullptr;
    wb::Random* rng = nullptr;
    wb::EcsFilter<wb::Inc<BoomerangTag, MovableModelComponent>>* filterBoomerangs = nullptr;
    /// Large at first, so the throw comes in the first owned frame.
    float timer = 10000000.0f;
    /// Set once the boomerang has been thrown: there is one per battle.
    bool firstStart = false;
    /// The boomerang is within `NEAR_HERO` of the hero.
    bool playSound = false;
};
