#include "enemies/EnemySounds.h"

#include "base/ISoundBase.h"

#include <array>

namespace {

/// A group of sounds: its first identifier and how many variants follow; no variants plays nothing.
struct SoundGroup {
    SoundId first = SoundId::Click;
    int variants = 0;
    /// Plays even while a sound of the group still sounds.
    bool force = false;
};

struct KindSounds {
    SoundGroup strike;
    SoundGroup hit;
    SoundGroup fatalHit;
};

/// By `EnemyType`; shooters are silent, and a boss is heard only when it dies.
constexpr std::array<KindSounds, static_cast<std::size_t>(EnemyType::Count)> SOUNDS{{
    /* Zombie */ {{SoundId::ZombieAttack1, 2}, {SoundId::ZombieDie1, 3}, {SoundId::ZombieDie1, 3}},
    /* DogZombie */ {{SoundId::DogAttack1, 3}, {SoundId::DogDie1, 3}, {SoundId::DogDie1, 3}},
    /* FatZombie */ {{SoundId::EnemyFatAttack1, 2}, {SoundId::EnemyFatDie1, 2}, {SoundId::EnemyFatDie1, 2}},
    /* ShootZombie */ {},
    /* CrawlingZombie */
    {{SoundId::CrawlingZombieAttack1, 2}, {SoundId::CrawlingZombieDie1, 3}, {SoundId::CrawlingZombieDie4, 1}},
    /* GhostZombie */ {{SoundId::GhostAttack1, 3}, {SoundId::GhostDie1, 1}, {SoundId::GhostDie1, 1}},
    /* Boss1 */ {{}, {}, {SoundId::BossDie1, 1, true}},
}};

void Play(ISoundBase& soundBase, const SoundGroup& group) {
    if (group.variants > 0)
        soundBase.PlaySound(group.first, group.variants, group.force);
}

const KindSounds* SoundsOf(EnemyType enemyType) {
    const auto index = static_cast<std::size_t>(enemyType);
    return index < SOUNDS.size() ? &SOUNDS[index] : nullptr;
}

} // namespace

void PlayStrikeSound(ISoundBase& soundBase, EnemyType enemyType) {
    if (const KindSounds* sounds = SoundsOf(enemyType))
        Play(soundBase, sounds->strike);
}

void PlayHitSound(ISoundBase& soundBase, EnemyType enemyType, bool fatal) {
    if (const KindSounds* sounds = SoundsOf(enemyType))
        Play(soundBase, fatal ? sounds->fatalHit : sounds->hit);
}
