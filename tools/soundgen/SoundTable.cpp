#include "soundgen/SoundTable.h"

namespace wb::soundgen {

namespace {

// Siblings of a group differ in pitch, timing and brightness, and where a voice has several
// contours or rhythms, in shape too.
constexpr std::array<SoundRecipe, SOUND_COUNT> RECIPES{{
    {"Click", UiClick, {1.0f, 1.0f, 1.0f, 0}},
    {"PistolShot1", Pistol, {1.0f, 1.0f, 1.0f, 0}},
    {"PistolShot2", Pistol, {0.86f, 1.2f, 0.8f, 0}},
    {"PistolShot3", Pistol, {1.15f, 0.85f, 1.2f, 0}},
    {"TakeExp1", PickupChime, {1.0f, 1.0f, 1.0f, 0}},
    {"TakeExp2", PickupChime, {1.122f, 0.85f, 1.1f, 1}},
    {"TakeExp3", PickupChime, {0.891f, 1.2f, 0.9f, 2}},
    {"ShotgunShot1", Shotgun, {1.0f, 1.0f, 1.0f, 0}},
    {"ShotgunShot2", Shotgun, {0.88f, 1.15f, 0.8f, 1}},
    {"ShotgunShot3", Shotgun, {1.1f, 0.9f, 1.15f, 2}},
    {"Rikoshet1", Ricochet, {1.0f, 1.0f, 1.0f, 0}},
    {"Rikoshet2", Ricochet, {0.85f, 1.3f, 0.9f, 1}},
    {"Rikoshet3", Ricochet, {1.2f, 0.75f, 1.15f, 2}},
    {"Uzi1", UziBurst, {1.0f, 1.0f, 1.0f, 0}},
    {"Uzi2", UziBurst, {0.9f, 1.12f, 0.8f, 1}},
    {"Uzi3", UziBurst, {1.1f, 0.88f, 1.2f, 2}},
    {"Uzi4", UziBurst, {1.04f, 1.05f, 0.65f, 3}},
    {"Automat1", AutomatBurst, {1.0f, 1.0f, 1.0f, 0}},
    {"Automat2", AutomatBurst, {0.9f, 1.12f, 0.85f, 1}},
    {"Automat3", AutomatBurst, {1.1f, 0.9f, 1.15f, 2}},
    {"DynamiteFitil", FuseHiss, {1.0f, 1.0f, 1.0f, 0}},
    {"DynamiteBoom", Explosion, {1.0f, 1.0f, 1.0f, 0}},
    {"RocketFly", RocketLaunch, {1.0f, 1.0f, 1.0f, 0}},
    {"RocketBoom", Explosion, {1.25f, 0.7f, 1.4f, 0}},
    {"Boomerang1", Swish, {1.0f, 1.0f, 1.0f, 0}},
    {"Boomerang2", Swish, {1.3f, 0.8f, 1.2f, 1}},
    {"Boomerang3", Swish, {0.8f, 1.25f, 0.8f, 0}},
    {"ZombieDie1", ZombieHit, {1.0f, 1.0f, 1.0f, 0}},
    {"ZombieDie2", ZombieHit, {0.85f, 1.25f, 0.9f, 1}},
    {"ZombieDie3", ZombieHit, {1.18f, 0.8f, 1.15f, 0}},
    {"ZombieAttack1", ZombieSnarl, {1.0f, 1.0f, 1.0f, 0}},
    {"ZombieAttack2", ZombieSnarl, {0.85f, 1.3f, 0.85f, 0}},
    {"MainPersDamage01", HeroGrunt, {1.0f, 1.0f, 1.0f, 0}},
    {"MainPersDamage02", HeroGrunt, {0.88f, 1.25f, 0.9f, 0}},
    {"MainPersDamage03", HeroGrunt, {1.12f, 0.8f, 1.15f, 0}},
    {"MainPersDie", HeroDeath, {1.0f, 1.0f, 1.0f, 0}},
    {"LevelUpBackground", LevelUpPad, {1.0f, 1.0f, 1.0f, 0}, true},
    {"WeaponRecharge", Reload, {1.0f, 1.0f, 1.0f, 0}},
    {"MainPersUpgrade", UpgradeArpeggio, {1.0f, 1.0f, 1.0f, 0}},
    {"CrawlingZombieDie1", CrawlerGurgle, {1.0f, 1.0f, 1.0f, 0}},
    {"CrawlingZombieDie2", CrawlerGurgle, {0.87f, 1.2f, 0.85f, 0}},
    {"CrawlingZombieDie3", CrawlerGurgle, {1.15f, 0.85f, 1.2f, 0}},
    {"CrawlingZombieDie4", CrawlerGurgle, {0.8f, 1.6f, 0.9f, 1}},
    {"CrawlingZombieAttack1", CrawlerLunge, {1.0f, 1.0f, 1.0f, 0}},
    {"CrawlingZombieAttack2", CrawlerLunge, {0.85f, 1.3f, 0.85f, 0}},
    {"DogAttack1", DogBark, {1.0f, 1.0f, 1.0f, 0}},
    {"DogAttack2", DogBark, {0.9f, 1.1f, 0.9f, 1}},
    {"DogAttack3", DogBark, {1.1f, 0.9f, 1.1f, 2}},
    {"DogDie1", DogYelp, {1.0f, 1.0f, 1.0f, 0}},
    {"DogDie2", DogYelp, {0.85f, 1.2f, 0.9f, 1}},
    {"DogDie3", DogYelp, {1.15f, 0.8f, 1.1f, 0}},
    {"EnemyFatAttack1", FatRoar, {1.0f, 1.0f, 1.0f, 0}},
    {"EnemyFatAttack2", FatRoar, {0.85f, 1.25f, 0.85f, 0}},
    {"EnemyFatDie1", FatHit, {1.0f, 1.0f, 1.0f, 0}},
    {"EnemyFatDie2", FatHit, {0.85f, 1.3f, 0.85f, 0}},
    {"GhostAttack1", GhostHowl, {1.0f, 1.0f, 1.0f, 0}},
    {"GhostAttack2", GhostHowl, {0.84f, 1.25f, 0.9f, 1}},
    {"GhostAttack3", GhostHowl, {1.19f, 0.8f, 1.1f, 0}},
    {"GhostDie1", GhostWail, {1.0f, 1.0f, 1.0f, 0}},
    {"BossSirene", BossSiren, {1.0f, 1.0f, 1.0f, 0}},
    {"BossThrowFireball", BossFireball, {1.0f, 1.0f, 1.0f, 0}},
    {"BossGo1", BossStomp, {1.0f, 1.0f, 1.0f, 0}},
    {"BossDie1", BossDeath, {1.0f, 1.0f, 1.0f, 0}},
}};

constexpr std::array<SoundGroup, 17> GROUPS{{
    {1, 3},  // PistolShot
    {4, 3},  // TakeExp
    {7, 3},  // ShotgunShot
    {10, 3}, // Rikoshet
    {13, 4}, // Uzi
    {17, 3}, // Automat
    {24, 3}, // Boomerang
    {27, 3}, // ZombieDie
    {30, 2}, // ZombieAttack
    {32, 3}, // MainPersDamage
    {39, 3}, // CrawlingZombieDie; CrawlingZombieDie4 stands alone
    {43, 2}, // CrawlingZombieAttack
    {45, 3}, // DogAttack
    {48, 3}, // DogDie
    {51, 2}, // EnemyFatAttack
    {53, 2}, // EnemyFatDie
    {55, 3}, // GhostAttack
}};

} // namespace

const std::array<SoundRecipe, SOUND_COUNT>& SoundRecipes() {
    return RECIPES;
}

std::span<const SoundGroup> SoundGroups() {
    return GROUPS;
}

} // namespace wb::soundgen
