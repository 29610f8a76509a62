#pragma once
#include "base/SoundId.h"
#include "platform/reactive/Subscription.h"
#include "weapons/PlayerShootingPistolSystem.h"

#include <list>

/// A firearm whose shot is a burst of six, 0.1 s apart, at the objects and aim point chosen when it
/// began (the uzi and the automatic rifle). A burst is driven by the game clock, not by the system,
/// so it runs to its end while the system is switched off; bursts may overlap.
class PlayerShootingBurstSystem : public PlayerShootingPistolSystem {
public:
    static constexpr int BURST_SHOTS = 6;
    static constexpr float BURST_PERIOD = 0.1f;
    /// A ricochet follows the burst's start when a draw in 0..99 is above this.
    static constexpr int RICOCHET_ABOVE = 80;

    void ShootingNow(const WeaponElements& weapon, const glm::vec3& shootPos,
                     const std::vector<wb::GameObject*>& dmgEnemies,
                     MainPersAnimatorComponent mpAni) override;
    /// The sounds play once per burst, at its start.
    void PlayShotSound() override {}

protected:
    /// `firstSound` and `soundCount`: the gun's group of burst sounds.
    PlayerShootingBurstSystem(SoundId firstSound, int soundCount)
        : firstSound(firstSound), soundCount(soundCount) {}

private:
    struct Burst {
        WeaponElements weapon;
        glm::vec3 shootPos{0.0f};
        std::vector<wb::Handle<wb::GameObject>> dmgEnemies;
        MainPersAnimatorComponent mpAni;
        int shotsFired = 0;
        wb::reactive::Subscription ticker;
    };

    void PlayBurstSounds();
    void FireBurstShot(Burst& burst);

    const SoundId firstSound;
    const int soundCount;
    /// Bursts under way; finished ones are dropped when the next one starts.
    std::list<Burst> bursts;
    /// Reused for the struck objects of one burst shot.
    std::vector<wb::GameObject*> struck;
};

class PlayerShootingUziSystem final : public PlayerShootingBurstSystem {
public:
    PlayerShootingUziSystem() : PlayerShootingBurstSystem(SoundId::Uzi1, 4) {}
    [[nodiscard]] GunType GetGunType() const override { return GunType::Uzi; }
};

class PlayerShootingAutomatSystem final : public PlayerShootingBurstSystem {
public:
    PlayerShootingAutomatSystem() : PlayerShootingBurstSystem(SoundId::Automat1, 3) {}
    [[nodiscard]] GunType GetGunType() const override { return GunType::Automat; }
};
