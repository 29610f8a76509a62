#pragma once
#include "base/Enums.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Object.h"

#include <string>
#include <vector>

namespace wb {
class ParticleEffect;
}

/// The visible effects of one gun's shot, as the designer fills them in the factory's `weaponsList`.
struct ProjectileWeapon {
    ::GunType GunType{};
    /// Not read.
    std::string name;
    /// Throw one projectile from every shell locator.
    bool hasBombs{};
    /// The thrown projectile (bombs and shotgun pellets alike); carries a physics body.
    wb::TemplateRef bombPrefab;
    wb::TemplateRef muzzleflare;
    /// The streak flown from the muzzle to the target at each shot (a `Tracer`); none when empty.
    wb::TemplateRef tracer;
    /// Range of the push given to a thrown projectile.
    float min{};
    float max{};
    /// Not read.
    bool rapidFire{};
    /// Not read.
    float rapidFireCooldown{};
    /// Throw `shotgunPellets` pellets from the first shell locator (needs `hasShells`).
    bool shotgunBehavior{};
    int shotgunPellets{};
    wb::TemplateRef shellPrefab;
    bool hasShells{};
    /// Not read: the weapon model's own effects play instead.
    std::vector<wb::Handle<wb::ParticleEffect>> customParticles;
};
