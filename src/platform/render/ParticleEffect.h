#pragma once
#include "platform/scene/Component.h"
#include "platform/serialize/TypeRegistry.h"

namespace wb {

/// Emits camera-facing soft particles from its transform: a burst at each start of a cycle and a
/// steady rate while it emits. Particles live in world space, in a pool shared by every effect with
/// a global cap. The transform's scale (x) times `scale` grows sizes, speeds and the spawn radius,
/// so an explosion scaled up is a bigger explosion.
class ParticleEffect : public Component {
public:
    /// The render module moves it once per frame, while it emits.
    ParticleEffect() { SetFrameSteps(0); }
    /// Starts (or restarts) emitting; particles already out keep flying.
    void Play();
    /// Stops emitting; particles already out live out their lifetime.
    void Stop();
    /// Removes its particles at once.
    void Clear();
    /// Emitting, or some of its particles are still alive.
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsEmitting() const { return emitting; }
    /// Sends out `count` particles now.
    void Emit(int count);
    [[nodiscard]] int AliveCount() const;

    /// Plays when the object becomes active.
    bool playOnAwake = true;
    /// Starts a new cycle (with its burst) every `duration` seconds while playing.
    bool looping = false;
    /// Length of one cycle (s).
    float duration = 1.0f;
    /// Particles per second while emitting.
    float rate = 0.0f;
    /// Particles sent out at the start of each cycle.
    int burstCount = 12;
    /// Lifetime range of a particle (s): x to y.
    glm::vec2 lifetime{0.4f, 0.8f};
    /// Start speed range (units/s): x to y.
    glm::vec2 speed{1.0f, 3.0f};
    /// Size (world units) at birth (x) and at death (y).
    glm::vec2 size{0.4f, 0.1f};
    Color colorStart{1.0f, 0.9f, 0.6f, 1.0f};
    Color colorEnd{1.0f, 0.4f, 0.1f, 0.0f};
    /// Vertical acceleration (units/s²); negative falls, positive rises (smoke).
    float gravity = 0.0f;
    /// Fraction of its velocity a particle loses per second.
    float drag = 0.0f;
    /// Half-angle (degrees) of the cone around the transform's forward that particles leave in; 180 is every
    /// way.
    float spread = 180.0f;
    /// Radius of the sphere around the transform where particles are born.
    float shapeRadius = 0.0f;
    /// Adds light (flashes, sparks, fire) instead of covering (smoke, dust).
    bool additive = true;
    /// Particles lie flat, facing up, instead of facing the camera: stains on the ground.
    bool flat = false;
    /// Fraction of a particle's lifetime spent at its start size and colour before it turns.
    float hold = 0.0f;
    /// Multiplies sizes, speeds and radius on top of the transform's scale.
    float scale = 1.0f;
    /// Where particles are born in the object's own space (a point above a character's feet).
    glm::vec3 offset{0.0f};

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    friend class RenderModule;

    /// Advances emission by `dt` seconds; called once per frame by the render module.
    void Tick(float dt);
    void Burst();
    int Slot();

    bool emitting = false;
    bool cycleStarted = false;
    float elapsed = 0.0f;
    float rateCarry = 0.0f;
    int emitter = -1;
    int rosterSlot = -1;
};

} // namespace wb
