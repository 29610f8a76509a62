/*
 * Gathers the particle effects at its start and destroys the object on the first update that finds
 * none playing, at once if there are none.
 */
#include "factory/DestroyWhenPlayed.h"

#include "platform/render/ParticleEffect.h"
#include "platform/scene/Engine.h"

void DestroyWhenPlayed::Start() {
    for (wb::ParticleEffect* effect : Owner().GetComponentsInChildren<wb::ParticleEffect>())
        effects.emplace_back(effect);
}

void DestroyWhenPlayed::Update() {
    for (const wb::Handle<wb::ParticleEffect>& effect : effects)
        if (effect && effect->IsPlaying())
            return;
    GetEngine().Destroy(Owner());
}
