#pragma once
#include "platform/anim/AnimatorController.h"
#include "platform/anim/Pose.h"
#include "platform/anim/PoseTable.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

#include <memory>
#include <vector>

namespace wb::anim {

/// Plays every layer of one controller on the bones below one transform: which state each layer is
/// in, for how long, the blend from the pose shown when it entered, and writing the poses.
/// Poses come from the controller's shared table; only blends are mixed per rig.
/// Bones are found once, when bound; bones that are missing or gone are skipped.
class Rig {
public:
    /// Finds the controller's bones below `root`, keeps their rest pose and starts each layer in its
    /// default state. When bound before, the old bones go back to rest and the new controller blends
    /// from the old pose, keeping each layer's state where it has one of the same name.
    void Bind(Transform& root, std::shared_ptr<const AnimatorController> next,
              std::shared_ptr<PoseTable> poses);
    [[nodiscard]] const AnimatorController* Controller() const { return controller.get(); }
    [[nodiscard]] const std::shared_ptr<const AnimatorController>& SharedController() const {
        return controller;
    }

    /// Puts `layer` into `state` at its start, blending over `blend` seconds from the pose now shown.
    void Enter(int layer, int state, float blend);
    /// Moves every layer's clock on by `dt` seconds.
    void Advance(float dt);
    /// Finds the layers' poses and, when `write`, sets the bones' local poses (a rig nobody sees keeps
    /// its pose up to date without touching its bones).
    void Apply(bool write = true);

    [[nodiscard]] int State(int layer) const { return layers[layer].state; }
    /// Seconds since the layer entered its state.
    [[nodiscard]] float Time(int layer) const { return layers[layer].time; }
    /// Time over the state's length: 1 when a one-shot ends, past 1 after a loop's first round.
    [[nodiscard]] float NormalizedTime(int layer) const;
    /// Share of the blend into the current state that is done (1 when none is running).
    [[nodiscard]] float BlendWeight(int layer) const;
    /// Starts loading the layers' play state, which `Advance` and `Apply` read first.
    void Prefetch() const { __builtin_prefetch(layers.data()); }

private:
    struct Bone {
        Handle<Transform> transform;
        glm::vec3 restPosition{0.0f};
        glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    // What every frame reads comes first, on one cache line for most layers; the blend's poses are
    // read only while one runs.
    struct LayerPlay {
        int state = 0;
        float time = 0.0f;
        float blendTime = 0.0f;
        float blendLength = 0.0f;
        const BonePose* sample = nullptr; ///< the state's pose at the last Apply, from the table
        bool blending = true;
        std::vector<BonePose> from;  ///< what was shown when the blend began
        std::vector<BonePose> mixed; ///< the blend at the last Apply, or the pose shown before one
        /// The layer's pose at the last Apply.
        [[nodiscard]] const BonePose* Shown() const { return blending || !sample ? mixed.data() : sample; }
    };

    /// Puts every bone back at rest and returns what each showed, so a new binding can blend from it.
    std::vector<std::pair<const Transform*, BonePose>> Release();
    [[nodiscard]] BonePose Composed(std::size_t bone) const;

    std::shared_ptr<const AnimatorController> controller;
    std::shared_ptr<PoseTable> table;
    std::vector<Bone> bones;
    std::vector<LayerPlay> layers;
};

} // namespace wb::anim
