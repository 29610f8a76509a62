/*
 * Turns a sound identifier into its spelled name by using the identifier's number as an index into
 * a file-local table. The table and the enumeration must keep the same order, since nothing but
 * position links them.
 */
#include "base/SoundId.h"

#include <array>

namespace {

// Entry 1 is "PistolShot1" because SoundId::PistolShot1 is 1. The size comes from SOUND_ID_COUNT:
// a name too many does not compile, but a name too few leaves an empty view at the end.
constexpr std::array<std::string_view, SOUND_ID_COUNT> NAMES{{
    "Click",
    "PistolShot1",
    "PistolShot2",
    "PistolShot3",
    "TakeExp1",
    "TakeExp2",
    "TakeExp3",
    "ShotgunShot1",
    "ShotgunShot2",
    "ShotgunShot3",
    "Rikoshet1",
    "Rikoshet2",
    "Rikoshet3",
    "Uzi1",
    "Uzi2",
    "Uzi3",
    "Uzi4",
    "Automat1",
    "Automat2",
    "Automat3",
    "DynamiteFitil",
    "DynamiteBoom",
    "RocketFly",
    "RocketBoom",
    "Boomerang1",
    "Boomerang2",
    "Boomerang3",
    "ZombieDie1",
    "ZombieDie2",
    "ZombieDie3",
    "ZombieAttack1",
    "ZombieAttack2",
    "MainPersDamage01",
    "MainPersDamage02",
    "MainPersDamage03",
    "MainPersDie",
    "LevelUpBackground",
    "WeaponRecharge",
    "MainPersUpgrade",
    "CrawlingZombieDie1",
    "CrawlingZombieDie2",
    "CrawlingZombieDie3",
    "CrawlingZombieDie4",
    "CrawlingZombieAttack1",
    "CrawlingZombieAttack2",
    "DogAttack1",
    "DogAttack2",
    "DogAttack3",
    "DogDie1",
    "DogDie2",
    "DogDie3",
    "EnemyFatAttack1",
    "EnemyFatAttack2",
    "EnemyFatDie1",
    "EnemyFatDie2",
    "GhostAttack1",
    "GhostAttack2",
    "GhostAttack3",
    "GhostDie1",
    "BossSirene",
    "BossThrowFireball",
    "BossGo1",
    "BossDie1",
}};

} // namespace

// The bounds are tested before the cast to an unsigned index.
std::string_view EnumName(SoundId id) {
    const auto index = static_cast<int>(id);
    return index >= 0 && index < SOUND_ID_COUNT ? NAMES[static_cast<std::size_t>(index)] : std::string_view{};
}
