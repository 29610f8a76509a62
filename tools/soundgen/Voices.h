#pragma once
#include "soundgen/Layer.h"

namespace wb::soundgen {

/// How one member of a family of sounds differs from its siblings.
struct Variation {
    float pitch = 1.0f;  ///< frequency ratio
    float length = 1.0f; ///< time scale of the envelopes
    float tone = 1.0f;   ///< cutoff ratio; above 1 is brighter
    int shape = 0;       ///< picks one of a voice's contours or rhythms
};

/// Builds the layers of one family of sounds for a variation.
using Voice = Patch (*)(const Variation&);

// Weapons.
[[nodiscard]] Patch Pistol(const Variation& v);
[[nodiscard]] Patch Shotgun(const Variation& v);
[[nodiscard]] Patch UziBurst(const Variation& v);
[[nodiscard]] Patch AutomatBurst(const Variation& v);
[[nodiscard]] Patch Ricochet(const Variation& v);
[[nodiscard]] Patch FuseHiss(const Variation& v);
[[nodiscard]] Patch Explosion(const Variation& v);
[[nodiscard]] Patch RocketLaunch(const Variation& v);
[[nodiscard]] Patch Swish(const Variation& v);

// Creatures and the hero.
[[nodiscard]] Patch ZombieHit(const Variation& v);
[[nodiscard]] Patch ZombieSnarl(const Variation& v);
[[nodiscard]] Patch CrawlerGurgle(const Variation& v);
[[nodiscard]] Patch CrawlerLunge(const Variation& v);
[[nodiscard]] Patch DogBark(const Variation& v);
[[nodiscard]] Patch DogYelp(const Variation& v);
[[nodiscard]] Patch FatRoar(const Variation& v);
[[nodiscard]] Patch FatHit(const Variation& v);
[[nodiscard]] Patch GhostHowl(const Variation& v);
[[nodiscard]] Patch GhostWail(const Variation& v);
[[nodiscard]] Patch HeroGrunt(const Variation& v);
[[nodiscard]] Patch HeroDeath(const Variation& v);
[[nodiscard]] Patch BossSiren(const Variation& v);
[[nodiscard]] Patch BossFireball(const Variation& v);
[[nodiscard]] Patch BossStomp(const Variation& v);
[[nodiscard]] Patch BossDeath(const Variation& v);

// Interface and rewards.
[[nodiscard]] Patch UiClick(const Variation& v);
[[nodiscard]] Patch PickupChime(const Variation& v);
[[nodiscard]] Patch Reload(const Variation& v);
[[nodiscard]] Patch UpgradeArpeggio(const Variation& v);
/// A chord pad whose every layer repeats exactly over its length, so the clip loops without a seam.
[[nodiscard]] Patch LevelUpPad(const Variation& v);

} // namespace wb::soundgen
