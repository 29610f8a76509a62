#pragma once
#include "weapons/PlayerShootingBaseSystem.h"

class ISoundBase;

/// Dynamite: a bomb at the hero's feet every recharge period. Its fuse burns for the factory's 4 s
/// (a touching enemy cuts it short), then it explodes, hitting every living enemy within the gun's
/// `DamageRadius`, and is removed `EXPLOSION_TIME` later. The fuse sound is one for every burning bomb:
/// the first explosion silences them all.
class PlayerShootingBombSystem final : public PlayerShootingBaseSystem {
public:
    /// Seconds an explosion stays before the bomb is removed (removed once strictly exceeded).
    static constexpr float EXPLOSION_TIME = 1.0f;

    void Declare(wb::EcsInjector& inj) override;
    void Run() override;

private:
    void UpdateBombTimers(float dt);
    /// Hits with the gun's values at the moment of the explosion, not at the throw.
    void DamageEnemies(const MovableModelComponent& bomb);

    ISoundBase* soundBase = nullptr;
    wb::EcsFilter<wb::Inc<BombTag, DoDamageTag, MovableModelComponent>>* filterBombs = nullptr;
    /// Seconds since the last bomb; large at first, so the first bomb falls in the first owned frame.
    float timer = 1000000.0f;
};
