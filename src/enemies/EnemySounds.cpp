#include "enemies/EnemySounds.h"

#include "base/ISoundBase.h"

void PlayStrikeSound(ISoundBase& soundBase, EnemyType enemyType) {
    switch (enemyType) {
    case EnemyType::Zombie:
        soundBase.PlaySound(SoundId::ZombieAttack1, 2, false);
        break;
    case EnemyType::DogZombie:
        soundBase.PlaySound(SoundId::DogAttack1, 3, false);
        break;
    case EnemyType::FatZombie:
        soundBase.PlaySound(SoundId::EnemyFatAttack1, 2, false);
        break;
    case EnemyType::CrawlingZombie:
        soundBase.PlaySound(SoundId::CrawlingZombieAttack1, 2, false);
        break;
    case EnemyType::GhostZombie:
        soundBase.PlaySound(SoundId::GhostAttack1, 3, false);
        break;
    case EnemyType::ShootZombie:
    case EnemyType::Boss1:
    case EnemyType::Count:
        break;
    }
}

void PlayHitSound(ISoundBase& soundBase, EnemyType enemyType, bool fatal) {
    switch (enemyType) {
    case EnemyType::Zombie:
        soundBase.PlaySound(SoundId::ZombieDie1, 3, false);
        break;
    case EnemyType::DogZombie:
        soundBase.PlaySound(SoundId::DogDie1, 3, false);
        break;
    case EnemyType::FatZombie:
        soundBase.PlaySound(SoundId::EnemyFatDie1, 2, false);
        break;
    case EnemyType::CrawlingZombie:
        if (fatal)
            soundBase.PlaySound(SoundId::CrawlingZombieDie4, 1, false);
        else
            soundBase.PlaySound(SoundId::CrawlingZombieDie1, 3, false);
        break;
    case EnemyType::GhostZombie:
        soundBase.PlaySound(SoundId::GhostDie1, 1, false);
        break;
    case EnemyType::Boss1:
        if (fatal)
            soundBase.PlaySound(SoundId::BossDie1, 1, true);
        break;
    case EnemyType::ShootZombie:
    case EnemyType::Count:
        break;
    }
}
