#pragma once
#include "platform/anim/AnimatorController.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <span>

namespace wb::anim {

/// A bone's pose relative to its rest pose: added to the rest position, turned after the rest rotation.
struct BonePose {
    glm::vec3 offset{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

/// Poses of `state` at `seconds` since it began, written to `out[track.bone]` for each of its
/// tracks; other entries are left as they are. Loops wrap their keys; one-shots hold the end.
void EvaluateState(const AnimatorController::State& state, float seconds, std::span<BonePose> out);

/// The pose the fraction `weight` (0..1) of the way from `a` to `b`.
[[nodiscard]] BonePose Mix(const BonePose& a, const BonePose& b, float weight);

} // namespace wb::anim
