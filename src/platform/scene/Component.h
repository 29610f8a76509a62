#pragma once
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

#include <cstdint>

namespace wb {

struct GameClock;
class Random;

/// Behaviour attached to a game object. The engine calls the lifecycle steps in this order:
/// OnCreated (once, when first active) → OnEnabled → Start (before the first FixedUpdate/Update) →
/// FixedUpdate / Update / LateUpdate every step and frame → OnDisabled → OnDestroyed (end of frame).
class Component : public Object {
public:
    [[nodiscard]] GameObject& Owner() const { return *owner; }
    [[nodiscard]] Transform& GetTransform() const { return owner->GetTransform(); }
    [[nodiscard]] Engine& GetEngine() const { return owner->GetEngine(); }
    [[nodiscard]] const GameClock& Clock() const;
    [[nodiscard]] Random& Rng() const;

    [[nodiscard]] bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled and its object active in the hierarchy: the engine updates it.
    [[nodiscard]] bool IsActiveAndEnabled() const { return enabled && owner->ActiveInHierarchy(); }

    /// Which per-step callbacks the engine makes; components that need none of them save the call.
    enum FrameSteps : unsigned char { FIXED_STEP = 1, FRAME_UPDATE = 2, LATE_UPDATE = 4, ALL_STEPS = 7 };

protected:
    Component() = default;
    /// Declares the per-step callbacks this component overrides. Call it in the constructor: the engine
    /// reads it when the component is attached.
    void SetFrameSteps(unsigned char steps) { frameSteps = steps; }

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

private:
    friend class Engine;
    friend class GameObject;

    GameObject* owner = nullptr;
    std::uint64_t listedAs = 0; ///< the engine's registration count when attached
    unsigned char frameSteps = ALL_STEPS;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool startQueued = false;
    bool enabledCalled = false; // OnEnabled delivered and OnDisabled not yet
};

} // namespace wb
