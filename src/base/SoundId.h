/*
 * Keeps the battle's sound identifiers in one macro list and expands it twice, once into the
 * enumeration and once into the table of spelled names. The number of sounds is then taken from
 * the table's size, and the name lookup uses that number as its bound. Because both expansions
 * walk the same list, a sound's value is also its index in the table. Adding, removing or moving a
 * name in the list therefore changes the values, the names and the count together, with no second
 * place here to edit.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

/// Every sound of the battle, in the order of the sound bank's players. Consecutive values form the
/// variant groups that callers play as one sound (three pistol shots, four uzi bursts...). The game
/// and the sound generator both read this one list.
#define WB_SOUND_IDS(X)                                                                                      \
    X(Click)                                                                                                 \
    X(PistolShot1)                                                                                           \
    X(PistolShot2)                                                                                           \
    X(PistolShot3)                                                                                           \
    X(TakeExp1)                                                                                              \
    X(TakeExp2)                                                                                              \
    X(TakeExp3)                                                                                              \
    X(ShotgunShot1)                                                                                          \
    X(ShotgunShot2)                                                                                          \
    X(ShotgunShot3)                                                                                          \
    X(Rikoshet1)                                                                                             \
    X(Rikoshet2)                                                                                             \
    X(Rikoshet3)                                                                                             \
    X(Uzi1)                                                                                                  \
    X(Uzi2)                                                                                                  \
    X(Uzi3)                                                                                                  \
    X(Uzi4)                                                                                                  \
    X(Automat1)                                                                                              \
    X(Automat2)                                                                                              \
    X(Automat3)                                                                                              \
    X(DynamiteFitil)                                                                                         \
    X(DynamiteBoom)                                                                                          \
    X(RocketFly)                                                                                             \
    X(RocketBoom)                                                                                            \
    X(Boomerang1)                                                                                            \
    X(Boomerang2)                                                                                            \
    X(Boomerang3)                                                                                            \
    X(ZombieDie1)                                                                                            \
    X(ZombieDie2)                                                                                            \
    X(ZombieDie3)                                                                                            \
    X(ZombieAttack1)                                                                                         \
    X(ZombieAttack2)                                                                                         \
    X(MainPersDamage01)                                                                                      \
    X(MainPersDamage02)                                                                                      \
    X(MainPersDamage03)                                                                                      \
    X(MainPersDie)                                                                                           \
    X(LevelUpBackground)                                                                                     \
    X(WeaponRecharge)                                                                                        \
    X(MainPersUpgrade)                                                                                       \
    X(CrawlingZombieDie1)                                                                                    \
    X(CrawlingZombieDie2)                                                                                    \
    X(CrawlingZombieDie3)                                                                                    \
    X(CrawlingZombieDie4)                                                                                    \
    X(CrawlingZombieAttack1)                                                                                 \
    X(CrawlingZombieAttack2)                                                                                 \
    X(DogAttack1)                                                                                            \
    X(DogAttack2)                                                                                            \
    X(DogAttack3)                                                                                            \
    X(DogDie1)                                                                                               \
    X(DogDie2)                                                                                               \
    X(DogDie3)                                                                                               \
    X(EnemyFatAttack1)                                                                                       \
    X(EnemyFatAttack2)                                                                                       \
    X(EnemyFatDie1)                                                                                          \
    X(EnemyFatDie2)                                                                                          \
    X(GhostAttack1)                                                                                          \
    X(GhostAttack2)                                                                                          \
    X(GhostAttack3)                                                                                          \
    X(GhostDie1)                                                                                             \
    X(BossSirene)                                                                                            \
    X(BossThrowFireball)                                                                                     \
    X(BossGo1)                                                                                               \
    X(BossDie1)

// Values run from 0 without gaps, as no enumerator is given a number: Click is 0, PistolShot1 to
// PistolShot3 are 1 to 3, Uzi1 to Uzi4 are 13 to 16 and BossDie1 is 62. Code that plays a group
// passes its first value and a length, so the members of a group must stay next to each other. A
// name inserted in the middle shifts the later values by one, which matters wherever a number or a
// player's position is stored. The fixed underlying type lets a variable hold numbers outside the
// list too, for instance after a cast from int.
enum class SoundId : std::int32_t {
// The list calls whatever macro it is handed once per name. This one turns X(Click) into "Click,",
// and the comma left after the last name is allowed in an enumeration. The helper is needed just
// for the expansion below, so it is undefined straight after; WB_SOUND_IDS itself stays defined
// for the name table and for other users.
#define WB_SOUND_ID_VALUE(name) name,
    // A name listed twice would stop the build here, since an enumeration cannot declare the same
    // enumerator again.
    WB_SOUND_IDS(WB_SOUND_ID_VALUE)
#undef WB_SOUND_ID_VALUE
};

/// The identifiers as the code spells them, in order.
inline constexpr std::array SOUND_ID_NAMES = {
#define WB_SOUND_ID_NAME(name) std::string_view(#name),
    WB_SOUND_IDS(WB_SOUND_ID_NAME)
#undef WB_SOUND_ID_NAME
};

/// Number of SoundId values, and of players in the sound bank.
inline constexpr int SOUND_ID_COUNT = static_cast<int>(SOUND_ID_NAMES.size());

/// The identifier as the code spells it ("PistolShot1"); empty outside 0..SOUND_ID_COUNT - 1.
[[nodiscard]] constexpr std::string_view EnumName(SoundId id) {
    // The number is taken as a signed int so that a negative value stays negative and fails the
    // first test below. Cast straight to std::size_t, -1 would become a huge index instead.
    const auto index = static_cast<int>(id);
    // With 63 names, 62 gives "BossDie1", while 63 and -1 give an empty view. The table is read
    // after both tests have passed, so an out-of-range value does not touch it. The returned view
    // points into a string literal, which lives for the whole program, so callers may keep it
    // without copying the text. A caller that needs to tell a bad identifier from a good one can
    // test the result for emptiness, as no listed name is empty.
    return index >= 0 && index < SOUND_ID_COUNT ? SOUND_ID_NAMES[static_cast<std::size_t>(index)]
                                                : std::string_view{};
}
