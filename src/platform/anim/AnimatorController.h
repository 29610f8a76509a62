#pragma once
#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace wb {

/// The data of one animation controller file: named parameters, and layers of states that pose
/// named child transforms ("bones") procedurally, with the rules that move between states.
/// Plain, immutable once loaded, and shared by every animator that plays it.
struct AnimatorController {
    enum class ParameterType { Bool, Int, Trigger };

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Bool;
        int defaultValue = 0; ///< bools and triggers hold 0 or 1
    };

    /// A sine term added to a bone's pose: value × sin(2π (frequency × t + phase)).
    struct Wave {
        glm::vec3 rotation{0.0f}; ///< Euler amplitude (degrees)
        glm::vec3 position{0.0f}; ///< offset amplitude (units, in the parent's space)
        float frequency = 1.0f;   ///< cycles per second
        float phase = 0.0f;       ///< in cycles (0.5 is half a period later)
    };

    enum class Ease { Linear, In, Out, InOut };

    /// A pose at a time of the state; the segment that ends at a key uses the key's ease.
    struct Key {
        float time = 0.0f; ///< seconds from the state's start
        glm::vec3 rotation{0.0f};
        glm::vec3 position{0.0f};
        Ease ease = Ease::InOut;
    };

    /// How one state moves one bone, relative to the bone's rest pose: a constant offset, plus
    /// waves, plus a curve through keys.
    struct Track {
        int bone = 0; ///< index into `bones`
        glm::vec3 rotation{0.0f};
        glm::vec3 position{0.0f};
        std::vector<Wave> waves;
        std::vector<Key> keys;
    };

    struct State {
        std::string name;
        float length = 1.0f; ///< seconds; one-shots hold their last pose after it
        bool loop = true;
        /// No transition leaves it (death); only `Play` does.
        bool final = false;
        std::vector<Track> tracks;
    };

    struct Condition {
        enum class Op { IsTrue, IsFalse, Equals, NotEquals, Greater, Less, Trigger };
        int parameter = 0; ///< index into `parameters`
        Op op = Op::IsTrue;
        int value = 0;
    };

    struct Transition {
        /// Source states; empty means any state but the target (and never a final state).
        std::vector<int> from;
        int to = 0;
        std::vector<Condition> conditions; ///< all must hold; triggers among them are consumed
        float exitTime = -1.0f;            ///< normalized time the source must have reached; < 0 for none
        float blend = 0.15f;               ///< seconds
    };

    /// A state machine of its own; the poses of all layers are combined, the later on top.
    struct Layer {
        std::string name;
        int defaultState = 0;
        std::vector<State> states;
        std::vector<Transition> transitions; ///< the first whose conditions hold is taken
    };

    std::string file;
    /// Blend of `Play` and of transitions that name none (seconds).
    float blend = 0.15f;
    std::vector<Parameter> parameters;
    /// Paths of the posed transforms below the animator's object ("Hips/Torso/ArmR"; "." is the object
    /// itself).
    std::vector<std::string> bones;
    std::vector<Layer> layers;

    /// Index of the parameter, or -1.
    [[nodiscard]] int FindParameter(std::string_view name) const;
    /// Index of the state in `layer`, or -1.
    [[nodiscard]] int FindState(int layer, std::string_view name) const;
};

} // namespace wb
