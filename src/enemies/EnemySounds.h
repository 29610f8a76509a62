#pragma once
#include "base/Enums.h"

class ISoundBase;

// The sounds of each enemy kind. A sound of a group is skipped while one of its group still plays,
// so a crowd does not drown the battle.

/// The start of a strike; bosses and shooters strike silently.
void PlayStrikeSound(ISoundBase& soundBase, EnemyType enemyType);
/// A hit on an enemy, telling whether it killed it; shooters take hits silently.
void PlayHitSound(ISoundBase& soundBase, EnemyType enemyType, bool fatal);
