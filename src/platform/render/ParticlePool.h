#pragma once
#include "platform/core/Random.h"
#include "platform/render/RenderTypes.h"

#include <algorithm>
#include <span>
#include <vector>

namespace wb::render {

/// One live particle, in world space.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float sizeStart = 1.0f;
    float sizeEnd = 1.0f;
    Color colorStart{1.0f};
    Color colorEnd{1.0f};
    /// Vertical acceleration (units/s², negative falls).
    float gravity = 0.0f;
    /// Velocity lost per second, as a fraction.
    float drag = 0.0f;
    bool additive = false;
    /// Lies on the ground facing up instead of facing the camera (stains).
    bool flat = false;
    /// Fraction of the lifetime spent at the start size and colour before turning to the end ones.
    float hold = 0.0f;
    int emitter = -1;

    [[nodiscard]] float Life() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
    [[nodiscard]] float Size() const { return sizeStart + (sizeEnd - sizeStart) * Turn(); }
    [[nodiscard]] Color CurrentColor() const { return colorStart + (colorEnd - colorStart) * Turn(); }

private:
    /// How far it has turned from its start look to its end look, 0 to 1.
    [[nodiscard]] float Turn() const {
        const float life = Life();
        return hold <= 0.0f ? life : hold >= 1.0f ? 0.0f : std::max(0.0f, (life - hold) / (1.0f - hold));
    }
};

/// Every particle of every effect, under one global cap so a storm of explosions cannot flood a frame.
/// Effects own an emitter slot; the pool counts each slot's live particles.
class ParticlePool {
public:
    static constexpr int DEFAULT_CAPACITY = 3000;

    explicit ParticlePool(int capacity = DEFAULT_CAPACITY);

    /// Most particles alive at once; spawns beyond it are dropped. Shrinking drops the oldest.
    void SetCapacity(int capacity);
    [[nodiscard]] int Capacity() const { return capacity; }
    [[nodiscard]] int Count() const { return static_cast<int>(particles.size()); }
    /// Particles refused because the pool was full, since start.
    [[nodiscard]] long Dropped() const { return dropped; }

    /// A new emitter slot with no particles.
    int OpenEmitter();
    /// Removes the slot's particles and frees it.
    void CloseEmitter(int emitter);
    /// Removes the slot's particles and keeps it.
    void Clear(int emitter);
    [[nodiscard]] int Alive(int emitter) const;

    /// Adds a particle for `p.emitter`; false (and counted as dropped) when the pool is full.
    bool Spawn(const Particle& p);
    /// Counts `n` more particles dropped for want of room (an emitter that gave up early).
    void Refuse(int n) { dropped += n; }
    /// Ages and moves every particle by `dt` seconds; removes those past their lifetime.
    void Update(float dt);

    [[nodiscard]] std::span<const Particle> Particles() const { return particles; }
    /// Randomness of the effects, kept apart from the game's own so visuals cannot change a battle.
    [[nodiscard]] Random& Rng() { return random; }

private:
    void RemoveAt(std::size_t i);

    std::vector<Particle> particles;
    std::vector<int> alive; // by emitter slot
    std::vector<int> freeEmitters;
    Random random{0x5eedu};
    int capacity;
    long dropped = 0;
};

} // namespace wb::render
