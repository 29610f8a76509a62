/*
 * Caches sampled poses so that rigs sharing a controller share the evaluation too. The constructor
 * lays out one block of samples per state, layer after layer, and evaluates none of them; At picks
 * the nearest sample and fills it on first use. PoseTables hands out one table per controller.
 */
#include "platform/anim/PoseTable.h"

#include <algorithm>
#include <cmath>

namespace wb::anim {

namespace {

/// How many lengths of a loop bring each of its waves round a whole number of times.
int RoundsToRepeat(const AnimatorController::State& state) {
    // A length of 2 s with a wave of frequency 0.25 makes half a cycle in one round and a whole
    // one in two, so the answer is 2. A state without waves passes at once with 1; one that fits
    // no smaller number gets MAX_ROUNDS even if its waves are not whole there.
    for (int rounds = 1; rounds < PoseTable::MAX_ROUNDS; ++rounds) {
        const float span = state.length * static_cast<float>(rounds);
        const bool whole = std::all_of(state.tracks.begin(), state.tracks.end(), [span](const auto& track) {
            return std::all_of(track.waves.begin(), track.waves.end(), [span](const auto& wave) {
                const float cycles = wave.frequency * span;
                return std::abs(cycles - std::round(cycles)) < 1e-3f;
            });
        });
        if (whole)
            return rounds;
    }
    return PoseTable::MAX_ROUNDS;
}

} // namespace

PoseTable::PoseTable(std::shared_ptr<const AnimatorController> c) : controller(std::move(c)) {
    bones = controller->bones.size();
    for (const AnimatorController::Layer& layer : controller->layers) {
        firstOfLayer.push_back(samples.size());
        for (const AnimatorController::State& state : layer.states) {
            Samples s;
            // Points into the controller, which the table's shared pointer keeps alive.
            s.state = &state;
            if (state.loop) {
                s.period = state.length * static_cast<float>(RoundsToRepeat(state));
                s.count = std::max(1, static_cast<int>(std::lround(s.period * RATE)));
            } else {
                s.period = state.length;
                // The extra sample is the end pose: 0.5 s gives samples 0 to 30. A loop of 0.5 s
                // has only 30, since its end is sample 0 again.
                s.count = static_cast<int>(std::lround(state.length * RATE)) + 1;
            }
            s.poses.resize(static_cast<std::size_t>(s.count) * bones);
            s.filled.assign(static_cast<std::size_t>(s.count), 0);
            samples.push_back(std::move(s));
        }
    }
}

const BonePose* PoseTable::At(int layer, int state, float seconds) {
    Samples& s = samples[firstOfLayer[static_cast<std::size_t>(layer)] + static_cast<std::size_t>(state)];
    const float t = s.state->loop ? std::fmod(std::max(seconds, 0.0f), s.period)
                                  : std::clamp(seconds, 0.0f, s.state->length);
    // Rounding can reach one past a loop's last sample: with a period of 0.5 s, 0.495 s rounds to
    // 30, which the remainder brings back to 0.
    const int k = static_cast<int>(std::lround(t * RATE)) % s.count;
    // The sample storage is not resized after construction, so returned pointers stay valid as
    // long as the table lives.
    BonePose* pose = s.poses.data() + static_cast<std::size_t>(k) * bones;
    if (!s.filled[static_cast<std::size_t>(k)]) {
        EvaluateState(*s.state, static_cast<float>(k) / RATE, std::span<BonePose>(pose, bones));
        s.filled[static_cast<std::size_t>(k)] = 1;
    }
    return pose;
}

float PoseTable::Period(int layer, int state) const {
    return samples[firstOfLayer[static_cast<std::size_t>(layer)] + static_cast<std::size_t>(state)].period;
}

std::shared_ptr<PoseTable> PoseTables::For(const std::shared_ptr<const AnimatorController>& controller) {
    // The raw pointer is a sound key because the stored table owns the controller, so its address
    // cannot be reused while the entry exists.
    std::shared_ptr<PoseTable>& table = tables[controller.get()];
    if (!table)
        table = std::make_shared<PoseTable>(controller);
    return table;
}

} // namespace wb::anim
