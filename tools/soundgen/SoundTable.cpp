/*
 * Ties each sound identifier to the voice function and variation that synthesise it, and lists
 * which neighbouring identifiers are variants of one sound. Both tables are compile-time constants
 * that callers read in place. A recipe holds just a function pointer and its arguments, so nothing
 * is synthesised until a caller such as RenderSound invokes the voice and renders the patch it
 * returns. RenderSound finds a recipe by using the identifier's number as the index, so the order
 * of the rows is part of the contract and is checked while compiling.
 */
#include "soundgen/SoundTable.h"

namespace wb::soundgen {

namespace {

// Siblings of a group differ in pitch, timing and brightness, and where a voice has several
// contours or rhythms, in shape too.
constexpr std::array<SoundRecipe, SOUND_COUNT> RECIPES{{
    {SoundId::Click, UiClick, {1.0f, 1.0f, 1.0f, 0}},
    {SoundId::PistolShot1, Pistol, {1.0f, 1.0f, 1.0f, 0}},
    {SoundId::PistolShot2, Pistol, {0.86f, 1.2f, 0.8f, 0}},
    {SoundId::PistolShot3, Pistol, {1.15f, 0.85f, 1.2f, 0}},
    {SoundId::TakeExp1, PickupChime, {1.0f, 1.0f, 1.0f, 0}},
    {SoundId::TakeExp2, PickupChime, {1.122f, 0.85f, 1.1f, 1}},
    {SoundId::TakeExp3, PickupChime, {0.891f, 1.2f, 0.9f, 2}},
    {SoundId::ShotgunShot1, Shotgun, {1.0f, 1.0f, 1.0f, 0}},
    {SoundId::ShotgunShot2, Shotgun, {0.88f, 1.15f, 0.8f, 1}},
    {SoundId::ShotgunShot3, Shotgun, {1.1f, 0.9f, 1.15f, 2}},
    {SoundId::Rikoshet1, Ricochet, {1.0f, 1.0f, 1.0f, 0}},
    {SoundId::Rikoshet2, Ricochet, {0.85f, 1.3f, 0.9f, 1}},
    {SoundId::Rikoshet3, Ricochet, {1.2f, 0.75f, 1.15f, 2}},
    {SoundId::Uzi1, UziBurst, {1.0f, 1.0f, 1.0f, 0}},
    {SoundId::Uzi2, UziBurst, {0.9f, 1.12f, 0.8f, 1}},
    {SoundId::Uzi3, UziBurst, {1.1f, 0.88f, 1.2f, 2}},
    {SoundId::Uzi4, UziBurst, {1.04f, 1.05f, 0.65f, 3}},
    {SoundId::Automat1, AutomatBurst, {1.0f, 1.0f, 1.0f, 0}},
    {SoundId::Automat2, AutomatBurst, {0.9f, 1.12f, 0.85f, 1}},
    {SoundId::Automat3, AutomatBurst, {1.1f, 0.9f, 1.15f, 2}},
    {SoundId::DynamiteFitil, FuseHiss, {1.0f, 1.0f, 1.0f, 0}},
    {SoundId::DynamiteBoom, Explosion, {1.0f, 1.0f, 1.0f, 0}},
    {SoundId::RocketFly, RocketLaunch, {1.0f, 1.0f, 1.0f, 0}},
    {SoundId::RocketBoom, Explosion, {1.25f, 0.7f, 1.4f, 0}},
    {SoundId::Boomerang1, Swish, {1.0f, 1.0f, 1.0f, 0}},
    {SoundId::Boomerang2, Swish, {1.3f, 0.8f, 1.2f, 1}},
    {SoundId::Boomerang3, Swish, {0.8f, 1.25f, 0.8f, 0}},
    {SoundId::ZombieDie1, ZombieHit, {1.0f, 1.0f, 1.0f, 0}},
    {SoundId::ZombieDie2, ZombieHit, {0.85f, 1.25f, 0.9f, 1}},
    {SoundId::ZombieDie3, ZombieHit, {1.18f, 0.8f, 1.15f, 0}},
    {SoundId::ZombieAttack1, ZombieSnarl, {1.0f, 1.0f, 1.0f, 0}},
    {SoundId::ZombieAttack2, ZombieSnarl, {0.85f, 1.3f, 0.85f, 0}},
    {SoundId::MainPersDamage01, HeroGrunt, {1.0f, 1.0f, 1.0f, 0}},
    {SoundId::MainPersDamage02, HeroGrunt, {0.88f, 1.25f, 0.9f, 0}},
    {SoundId::MainPersDamage03, HeroGrunt, {1.12f, 0.8f, 1.15f, 0}},
    {SoundId::MainPersDie, HeroDeath, {1.0f, 1.0f, 1.0f, 0}},
    {SoundId::LevelUpBackground, LevelUpPad, {1.0f, 1.0f, 1.0f, 0}, true},
    {SoundId::WeaponRecharge, Reload, {1.0f, 1.0f, 1.0f, 0}},
    {SoundId::MainPersUpgrade, UpgradeArpeggio, {1.0f, 1.0f, 1.0f, 0}},
    {SoundId::CrawlingZombieDie1, CrawlerGurgle, {1.0f, 1.0f, 1.0f, 0}},
    {SoundId::CrawlingZombieDie2, CrawlerGurgle, {0.87f, 1.2f, 0.85f, 0}},
    {SoundId::CrawlingZombieDie3, CrawlerGurgle, {1.15f, 0.85f, 1.2f, 0}},
    {SoundId::CrawlingZombieDie4, CrawlerGurgle, {0.8f, 1.6f, 0.9f, 1}},
    {SoundId::CrawlingZombieAttack1, CrawlerLunge, {1.0f, 1.0f, 1.0f, 0}},
    {SoundId::CrawlingZombieAttack2, CrawlerLunge, {0.85f, 1.3f, 0.85f, 0}},
    {SoundId::DogAttack1, DogBark, {1.0f, 1.0f, 1.0f, 0}},
    {SoundId::DogAttack2, DogBark, {0.9f, 1.1f, 0.9f, 1}},
    {SoundId::DogAttack3, DogBark, {1.1f, 0.9f, 1.1f, 2}},
    {SoundId::DogDie1, DogYelp, {1.0f, 1.0f, 1.0f, 0}},
    {SoundId::DogDie2, DogYelp, {0.85f, 1.2f, 0.9f, 1}},
    {SoundId::DogDie3, DogYelp, {1.15f, 0.8f, 1.1f, 0}},
    {SoundId::EnemyFatAttack1, FatRoar, {1.0f, 1.0f, 1.0f, 0}},
    {SoundId::EnemyFatAttack2, FatRoar, {0.85f, 1.25f, 0.85f, 0}},
    {SoundId::EnemyFatDie1, FatHit, {1.0f, 1.0f, 1.0f, 0}},
    {SoundId::EnemyFatDie2, FatHit, {0.85f, 1.3f, 0.85f, 0}},
    {SoundId::GhostAttack1, GhostHowl, {1.0f, 1.0f, 1.0f, 0}},
    {SoundId::GhostAttack2, GhostHowl, {0.84f, 1.25f, 0.9f, 1}},
    {SoundId::GhostAttack3, GhostHowl, {1.19f, 0.8f, 1.1f, 0}},
    {SoundId::GhostDie1, GhostWail, {1.0f, 1.0f, 1.0f, 0}},
    {SoundId::BossSirene, BossSiren, {1.0f, 1.0f, 1.0f, 0}},
    {SoundId::BossThrowFireball, BossFireball, {1.0f, 1.0f, 1.0f, 0}},
    {SoundId::BossGo1, BossStomp, {1.0f, 1.0f, 1.0f, 0}},
    {SoundId::BossDie1, BossDeath, {1.0f, 1.0f, 1.0f, 0}},
}};

// Compares each row's identifier with the row's own position: Click must be 0, PistolShot1 must be
// 1, and so on up to SOUND_COUNT - 1. A swapped, repeated or skipped row makes some position
// disagree. Leaving out the last row fails too, because the array then ends in a zero-filled
// recipe whose identifier reads as 0.
constexpr bool InSoundIdOrder() {
    for (int i = 0; i < SOUND_COUNT; ++i)
        if (static_cast<int>(RECIPES[static_cast<std::size_t>(i)].id) != i)
            return false;
    return true;
}
// Stops the build where a misplaced row would otherwise make RenderSound play one sound's recipe
// under another's number. A new identifier therefore needs its row at the matching place.
static_assert(InSoundIdOrder(), "one recipe per SoundId, in order");

// Each entry is the number of the first variant and how many follow on from it, itself included:
// Uzi1 is 13, so a count of 4 covers 13 to 16. The first numbers follow the enum if it is
// renumbered, but the counts are written by hand and must change when a variant is added or
// removed. The array size must match the entries as well, since a spare slot would become a group
// of count 0. Sounds without siblings, such as Click, have no entry.
constexpr std::array<SoundGroup, 17> GROUPS{{
    {static_cast<int>(SoundId::PistolShot1), 3},
    {static_cast<int>(SoundId::TakeExp1), 3},
    {static_cast<int>(SoundId::ShotgunShot1), 3},
    {static_cast<int>(SoundId::Rikoshet1), 3},
    {static_cast<int>(SoundId::Uzi1), 4},
    {static_cast<int>(SoundId::Automat1), 3},
    {static_cast<int>(SoundId::Boomerang1), 3},
    {static_cast<int>(SoundId::ZombieDie1), 3},
    {static_cast<int>(SoundId::ZombieAttack1), 2},
    {static_cast<int>(SoundId::MainPersDamage01), 3},
    {static_cast<int>(SoundId::CrawlingZombieDie1), 3}, // CrawlingZombieDie4 stands alone
    {static_cast<int>(SoundId::CrawlingZombieAttack1), 2},
    {static_cast<int>(SoundId::DogAttack1), 3},
    {static_cast<int>(SoundId::DogDie1), 3},
    {static_cast<int>(SoundId::EnemyFatAttack1), 2},
    {static_cast<int>(SoundId::EnemyFatDie1), 2},
    {static_cast<int>(SoundId::GhostAttack1), 3},
}};

} // namespace

// The table has static storage, so the reference, and references to its rows, stay valid for the
// whole run. RenderSound indexes it with at(), which throws std::out_of_range for a number outside
// the table, including a negative one once cast to size_t.
const std::array<SoundRecipe, SOUND_COUNT>& SoundRecipes() {
    return RECIPES;
}

// The span takes its length from GROUPS, so adding a group leaves this signature and its callers'
// loops unchanged.
std::span<const SoundGroup> SoundGroups() {
    return GROUPS;
}

} // namespace wb::soundgen
