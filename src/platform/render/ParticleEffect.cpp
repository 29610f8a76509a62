/*
 * Decides when an effect sends out particles and gives each its starting values; the pool in the
 * render module then owns them. Play enters the effect in the module's roster, Tick turns elapsed
 * time into bursts and a steady stream through Emit, and Stop takes it off the roster again. The
 * emitter slot ties particles in the shared pool to this effect, so that they can be counted and
 * cleared.
 */
#include "platform/render/ParticleEffect.h"

#include "platform/render/ColorConvert.h"
#include "platform/render/RenderModule.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace wb {

namespace {
float Between(Random& rng, const glm::vec2& range) {
    // The ends may come in either order: (3, 1) draws from the same range as (1, 3).
    return rng.Range(std::min(range.x, range.y), std::max(range.x, range.y));
}
} // namespace

void ParticleEffect::Play() {
    if (!IsActiveAndEnabled())
        return;
    emitting = true;
    // Leaves the opening burst to the next Tick instead of emitting here.
    cycleStarted = false;
    elapsed = 0.0f;
    rateCarry = 0.0f;
    GetEngine().Module<RenderModule>().effects.Add(*this, rosterSlot);
}

void ParticleEffect::Stop() {
    emitting = false;
    if (auto* m = GetEngine().FindModule<RenderModule>())
        m->effects.Remove(rosterSlot);
}

void ParticleEffect::Clear() {
    if (auto* m = GetEngine().FindModule<RenderModule>(); m && emitter >= 0)
        m->Particles().Clear(emitter);
}

bool ParticleEffect::IsPlaying() const {
    return emitting || AliveCount() > 0;
}

int ParticleEffect::AliveCount() const {
    const auto* m = GetEngine().FindModule<RenderModule>();
    return m ? const_cast<RenderModule*>(m)->Particles().Alive(emitter) : 0;
}

int ParticleEffect::Slot() {
    // The slot is opened on first use and kept until OnDestroyed, so an effect that never emits
    // takes none.
    if (emitter < 0)
        emitter = GetEngine().Module<RenderModule>().Particles().OpenEmitter();
    return emitter;
}

void ParticleEffect::Emit(int count) {
    if (count <= 0)
        return;
    render::ParticlePool& pool = GetEngine().Module<RenderModule>().Particles();
    const int slot = Slot();
    const Transform& t = GetTransform();
    const float k = scale * t.LossyScale().x;
    const glm::vec3 origin = offset == glm::vec3(0.0f) ? t.Position() : t.TransformPoint(offset);
    const glm::quat rotation = t.Rotation();
    const float cosSpread = std::cos(glm::radians(std::clamp(spread, 0.0f, 180.0f)));
    Random& rng = pool.Rng();
    for (int i = 0; i < count; ++i) {
        // A direction in the cone around local +z, uniform over the sphere cap.
        const float cz = rng.Range(cosSpread, 1.0f);
        const float phi = rng.Range(0.0f, glm::two_pi<float>());
        const float sz = std::sqrt(std::max(0.0f, 1.0f - cz * cz));
        const glm::vec3 direction = rotation * glm::vec3(sz * std::cos(phi), sz * std::sin(phi), cz);
        render::Particle p;
        p.position = origin;
        if (shapeRadius > 0.0f) {
            const float u = rng.Range(-1.0f, 1.0f);
            const float a = rng.Range(0.0f, glm::two_pi<float>());
            const float s = std::sqrt(1.0f - u * u);
            // The cube root fills the ball evenly; a plain random factor would crowd particles at
            // the centre.
            p.position +=
                glm::vec3(s * std::cos(a), u, s * std::sin(a)) * (shapeRadius * k * std::cbrt(rng.Value()));
        }
        p.velocity = direction * (Between(rng, speed) * k);
        p.lifetime = Between(rng, lifetime);
        p.sizeStart = size.x * k;
        p.sizeEnd = size.y * k;
        p.colorStart = render::ToRender(colorStart);
        p.colorEnd = render::ToRender(colorEnd);
        p.gravity = gravity;
        p.drag = drag;
        p.additive = additive;
        p.flat = flat;
        p.hold = hold;
        p.emitter = slot;
        if (!pool.Spawn(p)) {
            // Spawn has already counted the particle it turned down, so only the rest are
            // reported: with a count of 10 and a failure at i = 6, that is 3.
            pool.Refuse(count - i - 1);
            break;
        }
    }
}

void ParticleEffect::Burst() {
    Emit(burstCount);
}

void ParticleEffect::Tick(float dt) {
    if (!emitting)
        return;
    if (!cycleStarted) {
        cycleStarted = true;
        Burst();
    }
    elapsed += dt;
    if (rate > 0.0f) {
        // The fraction is carried over, or low rates would never emit. At 30 per second and 60
        // frames per second, each frame adds 0.5 and every second one sends a particle.
        rateCarry += rate * dt;
        const int n = static_cast<int>(rateCarry);
        rateCarry -= static_cast<float>(n);
        Emit(n);
    }
    if (elapsed >= duration) {
        if (looping) {
            // Keeps the overshoot so cycles do not drift: with a duration of 1, an elapsed time of
            // 1.02 goes on from 0.02. One Tick starts at most one new cycle.
            elapsed = std::max(0.0f, elapsed - duration);
            Burst();
        } else {
            // This leaves the roster from inside Tick, so a loop over the roster must allow for
            // removal.
            Stop();
        }
    }
}

void ParticleEffect::OnEnabled() {
    if (playOnAwake)
        Play();
}

void ParticleEffect::OnDisabled() {
    Stop();
    Clear();
}

void ParticleEffect::OnDestroyed() {
    if (auto* m = GetEngine().FindModule<RenderModule>(); m && emitter >= 0)
        m->Particles().CloseEmitter(emitter);
    // Forgetting the slot prevents a second close, which would put it on the pool's free list
    // twice.
    emitter = -1;
}

} // namespace wb
