#pragma once
#include "platform/anim/Pose.h"
#include "platform/scene/Engine.h"

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace wb::anim {

/// Every pose of one controller's states, sampled 60 times a second and filled the first time each
/// is asked for. Shared by every rig that plays the controller, so a crowd in the same state and
/// phase evaluates its pose once. A loop's samples span as many of its lengths as its waves need
/// to come round whole (up to eight), so the pose runs on without a jump.
class PoseTable {
public:
    static constexpr float RATE = 60.0f;
    static constexpr int MAX_ROUNDS = 8;

    explicit PoseTable(std::shared_ptr<const AnimatorController> controller);
    PoseTable(const PoseTable&) = delete;
    PoseTable& operator=(const PoseTable&) = delete;

    /// The pose of `state` in `layer` at `seconds` since it began (to the nearest sample): one entry per
    /// bone, rest where the state has no track.
    [[nodiscard]] const BonePose* At(int layer, int state, float seconds);
    /// Seconds one loop's samples cover before they repeat.
    [[nodiscard]] float Period(int layer, int state) const;

private:
    struct Samples {
        const AnimatorController::State* state = nullptr;
        float period = 0.0f;
        int count = 0;
        std::vector<BonePose> poses; ///< count × bones
        std::vector<std::uint8_t> filled;
    };

    std::shared_ptr<const AnimatorController> controller;
    std::size_t bones = 0;
    std::vector<std::size_t> firstOfLayer; ///< index of a layer's first state in `samples`
    std::vector<Samples> samples;
};

/// The engine's pose tables, one per controller played.
class PoseTables final : public EngineModule {
public:
    explicit PoseTables(Engine&) {}
    [[nodiscard]] std::shared_ptr<PoseTable> For(const std::shared_ptr<const AnimatorController>& controller);

private:
    std::unordered_map<const AnimatorController*, std::shared_ptr<PoseTable>> tables;
};

} // namespace wb::anim
