#pragma once
#include "weapons/PlayerShootingBaseSystem.h"

class ISoundBase;

/// The rocket: every recharge period, while any enemy lives, a rocket leaves 5 units above the hero
/// straight upwards, turns at 1 rad/s towards the centre of the enemies in range (the origin when none
/// is in range) and flies at 8 units/s. Where it first comes below height 0.5 it explodes, hitting every
/// living enemy within the gun's `DamageRadius`. The spent rocket is removed at once; its explosion and
/// its fading trail, left in the scene, remove themselves when they have played. A rocket that never
/// comes down (it can circle an aim point inside its turn) is removed `ROCKET_TIMER` after its launch.
class PlayerShootingRocketSystem final : public PlayerShootingBaseSystem {
public:
    /// Height above the hero at which a rocket starts.
    static constexpr float START_HEIGHT = 5.0f;
    /// Units per second.
    static constexpr float FLIGHT_SPEED = 8.0f;
    /// Radians per second.
    static constexpr float TURN_RATE = 1.0f;
    /// Below this height the rocket explodes.
    static constexpr float BLAST_HEIGHT = 0.5f;

    void Declare(wb::EcsInjector& inj) override;
    void Run() override;

private:
    void UpdateFlyingRockets(float dt);
    void Explode(const RocketTag& rocket, RocketFlyPhases& flight, wb::Transform& tr);

    ISoundBase* soundBase = nullptr;
    wb::EcsFilter<wb::Inc<RocketTag, RocketFlyPhases, MovableModelComponent>>* filterRockets = nullptr;
    /// Seconds since the last launch; large at first, so the first rocket leaves in the first owned frame.
    float timer = 1000000.0f;
};
