#pragma once
#include "platform/anim/Binding.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wb {

class RenderModule;

/// Plays an animation controller on the child transforms of its object: holds the controller's named
/// bool, int and trigger parameters, moves between states by the controller's transitions, and writes
/// the blended poses after the late updates of each frame (the `AnimatorModule` plays them all).
/// Parameters set during a frame take effect at its end.
/// Without a controller (none named, or it cannot be read) it does nothing and every getter reads 0.
/// While no camera can see the sphere of `Reach` round its object, it plays on without writing bones.
class Animator : public Component {
public:
    Animator() { SetFrameSteps(0); }
    /// Plays the controller file at `path` (asset path without ".json"), from the next use on.
    void SetController(const std::string& path);
    /// Plays `controller`. Parameters of the same name and type keep their values, each layer keeps its
    /// state when the new controller has one of the same name, and the pose blends across.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    /// The controller playing, or nullptr.
    [[nodiscard]] const AnimatorController* Controller() const;

    void SetBool(std::string_view name, bool value);
    /// A bool, or whether a trigger is set.
    [[nodiscard]] bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    [[nodiscard]] int GetInteger(std::string_view name) const;
    /// Sets a trigger; it stays set until a transition that tests it is taken.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    /// Puts the first layer that has `state` into it from its start, blending over `blend` seconds
    /// (< 0: the controller's blend). False, with a warning, when no layer has it.
    bool Play(std::string_view state, float blend = -1.0f);
    /// Name of the layer's current state; empty without a controller.
    [[nodiscard]] const std::string& CurrentState(int layer = 0) const;
    /// Seconds in the current state over its length (1 at the end of a one-shot).
    [[nodiscard]] float NormalizedTime(int layer = 0) const;
    /// A blend into the layer's current state is still running.
    [[nodiscard]] bool IsInTransition(int layer = 0) const;

    /// Radius (m) round the object that holds every pose of its character; 3 by default.
    [[nodiscard]] float Reach() const { return reach; }
    void SetReach(float value) { reach = value; }

protected:
    void Start() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend void RegisterAnimTypes();
    friend class AnimatorModule;
    using Type = AnimatorController::ParameterType;

    /// Binds on first use and keeps `values` matching the bound controller.
    bool Ready() const;
    /// Index of the parameter of `type` (bools also accept triggers when `orTrigger`), or -1 with one
    /// warning.
    int Parameter(std::string_view name, Type type, bool orTrigger = false) const;
    bool ValidLayer(int layer) const;
    void TakeTransition(int layer);
    bool Holds(const AnimatorController::Condition& condition) const;
    /// One frame: transitions, the clock, and the pose (written only where a camera may see it).
    void PlayFrame(float dt, RenderModule* render);
    /// Starts loading what `PlayFrame` reads: the animator itself, then what it points at.
    void PrefetchSelf() const;
    void PrefetchState() const;
    /// The parent's pose, which the object's world position (the test for being seen) reads.
    void PrefetchPlace() const;

    // What a frame reads comes first, up to the rig's end: few cache lines for each of a crowd.
    float reach = 3.0f;
    bool started = false;
    int rosterSlot = -1;
    mutable std::vector<int> values; ///< per parameter of `valuesOf`; bools and triggers hold 0 or 1
    mutable std::shared_ptr<const AnimatorController> valuesOf;
    mutable anim::Binding binding;
    ControllerRef controller;
};

} // namespace wb
