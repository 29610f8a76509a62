/*
 * Computes the bone poses of one state at one time and blends between two poses. EvaluateState
 * sums each track's constant part, its sine waves and its keyed curve as plain angles and offsets,
 * and turns the angles into a quaternion only once the sum is complete. Nothing is kept between
 * calls, so equal inputs give equal poses, which lets the pose table store the results.
 */
#include "platform/anim/Pose.h"

#include "platform/core/MathUtil.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace wb::anim {

namespace {

using Controller = AnimatorController;

float Eased(Controller::Ease ease, float u) {
    switch (ease) {
    case Controller::Ease::Linear:
        return u;
    case Controller::Ease::In:
        return u * u;
    case Controller::Ease::Out:
        return u * (2.0f - u);
    case Controller::Ease::InOut:
        return u * u * (3.0f - 2.0f * u);
    }
    return u;
}

/// Adds the keyed curve at `t` to `rotation` and `position`.
void AddKeys(const std::vector<Controller::Key>& keys, float t, glm::vec3& rotation, glm::vec3& position) {
    if (keys.empty())
        return;
    if (t <= keys.front().time) {
        rotation += keys.front().rotation;
        position += keys.front().position;
        return;
    }
    // Keys are few (a handful per track), so a forward scan beats a search.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Controller::Key& b = keys[i];
        if (t > b.time)
            continue;
        const Controller::Key& a = keys[i - 1];
        const float span = b.time - a.time;
        // The key being approached carries the ease: between keys at 1 s and 3 s, t = 1.5 gives
        // 0.25, which an In ease on the later key makes 0.0625.
        const float u = span > 0.0f ? Eased(b.ease, (t - a.time) / span) : 1.0f;
        rotation += glm::mix(a.rotation, b.rotation, u);
        position += glm::mix(a.position, b.position, u);
        return;
    }
    // Past the last key its value holds; a loop does not interpolate from there back to the first
    // key.
    rotation += keys.back().rotation;
    position += keys.back().position;
}

} // namespace

void EvaluateState(const Controller::State& state, float seconds, std::span<BonePose> out) {
    const float t = state.loop ? seconds : std::min(seconds, state.length);
    // Only the keys wrap with the loop. Waves keep the running time, because their cycles need not
    // fit the length: in a loop of 2 s at 5 s, waves see 5 and keys see 1.
    const float keyTime = state.loop ? std::fmod(seconds, state.length) : t;
    for (const Controller::Track& track : state.tracks) {
        glm::vec3 rotation = track.rotation;
        glm::vec3 position = track.position;
        for (const Controller::Wave& w : track.waves) {
            const float s = std::sin(glm::two_pi<float>() * (w.frequency * t + w.phase));
            rotation += w.rotation * s;
            position += w.position * s;
        }
        AddKeys(track.keys, keyTime, rotation, position);
        out[static_cast<std::size_t>(track.bone)] = {position, math::Euler(rotation)};
    }
}

BonePose Mix(const BonePose& a, const BonePose& b, float weight) {
    return {glm::mix(a.offset, b.offset, weight), glm::slerp(a.rotation, b.rotation, weight)};
}

} // namespace wb::anim
