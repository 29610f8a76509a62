#pragma once
#include "base/BattleEnums.h"
#include "base/Components.h"

#include <glm/vec3.hpp>

namespace wb {
class Random;
}

// How an enemy model is told to idle, run, attack or die, whether an animator or a list of clips
// drives it.
namespace AnimatorModel {

/// Local position of the model under the enemy's root: the animator's object, else the clip
/// player's; nothing when it has neither.
void SetLocalPosition(const AnimatorModelComponent& model, const glm::vec3& pos);
/// Plays `animationNames[index]` on the clip player; an index out of range plays nothing.
void PlayAnimation(const AnimatorModelComponent& model, int index);
/// Sets the animator's "move", "attack" and "die", or, without an animator, plays a clip of the kind
/// (`param` ignored; attacks and deaths drawn from their clip variants).
void SetAnimation(const AnimatorModelComponent& model, EnemyAnimation ani, int param, wb::Random& rng);

} // namespace AnimatorModel
