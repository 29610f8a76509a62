/*
 * Holds the live particles of the emitters in one array with an upper limit, and moves and ages
 * them. `alive` keeps a count per emitter slot, which Spawn raises and RemoveAt lowers, so
 * removals must go through RemoveAt. Removal does not keep the array's order.
 */
#include "platform/render/ParticlePool.h"

#include <algorithm>

namespace wb::render {

ParticlePool::ParticlePool(int cap) : capacity(std::max(cap, 0)) {
    particles.reserve(static_cast<std::size_t>(capacity));
}

void ParticlePool::SetCapacity(int cap) {
    capacity = std::max(cap, 0);
    while (Count() > capacity) {
        // Oldest first: the ones nearest the end of their life.
        const auto oldest =
            std::max_element(particles.begin(), particles.end(),
                             [](const Particle& a, const Particle& b) { return a.Life() < b.Life(); });
        RemoveAt(static_cast<std::size_t>(oldest - particles.begin()));
    }
}

int ParticlePool::OpenEmitter() {
    if (!freeEmitters.empty()) {
        // A reused slot starts at a count of 0, because CloseEmitter clears its particles before
        // freeing it.
        const int slot = freeEmitters.back();
        freeEmitters.pop_back();
        return slot;
    }
    alive.push_back(0);
    return static_cast<int>(alive.size() - 1);
}

void ParticlePool::CloseEmitter(int emitter) {
    if (emitter < 0 || emitter >= static_cast<int>(alive.size()))
        return;
    Clear(emitter);
    freeEmitters.push_back(emitter);
}

void ParticlePool::Clear(int emitter) {
    if (Alive(emitter) == 0)
        return;
    // Runs backwards because RemoveAt fills the gap with the last particle, which this loop has
    // already looked at.
    for (std::size_t i = particles.size(); i-- > 0;)
        if (particles[i].emitter == emitter)
            RemoveAt(i);
}

int ParticlePool::Alive(int emitter) const {
    return emitter >= 0 && emitter < static_cast<int>(alive.size()) ? alive[static_cast<std::size_t>(emitter)]
                                                                    : 0;
}

bool ParticlePool::Spawn(const Particle& p) {
    if (Count() >= capacity) {
        ++dropped;
        return false;
    }
    particles.push_back(p);
    if (p.emitter >= 0 && p.emitter < static_cast<int>(alive.size()))
        ++alive[static_cast<std::size_t>(p.emitter)];
    return true;
}

void ParticlePool::RemoveAt(std::size_t i) {
    // Read before the slot is overwritten by the last particle.
    const int e = particles[i].emitter;
    if (e >= 0 && e < static_cast<int>(alive.size()))
        --alive[static_cast<std::size_t>(e)];
    particles[i] = particles.back();
    particles.pop_back();
}

void ParticlePool::Update(float dt) {
    for (std::size_t i = particles.size(); i-- > 0;) {
        Particle& p = particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // `p` now refers to another particle or to none, so the loop must move on without
            // using it.
            RemoveAt(i);
            continue;
        }
        p.velocity.y += p.gravity * dt;
        // With a drag of 2 and a step of 0.1 the velocity keeps 0.8 of itself. The clamp stops a
        // long step from turning the particle around.
        p.velocity *= std::max(0.0f, 1.0f - p.drag * dt);
        p.position += p.velocity * dt;
    }
}

} // namespace wb::render
