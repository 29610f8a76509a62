#pragma once
#include "fx/DamageNumbers.h"
#include "platform/ecs/EcsProvider.h"
#include "platform/render/FloatingLabels.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/ScreenEdgeFlash.h"
#include "platform/scene/Object.h"

#include <vector>

/// The battle's shared effects, on one scene object: each is moved to where it is wanted and sent
/// off there, so a thousand hits cost particles, not objects.
struct BattleEffectsComponent {
    /// Sent off at the chest of every struck enemy.
    std::vector<wb::Handle<wb::ParticleEffect>> hitEffects;
    /// Sent off at the chest of every enemy killed.
    std::vector<wb::Handle<wb::ParticleEffect>> deathEffects;
    /// Laid on the ground under struck and killed enemies (flat, lingering particles).
    wb::Handle<wb::ParticleEffect> bloodStain;
    /// Lit when the hero is hurt.
    wb::Handle<wb::ScreenEdgeFlash> hurtEdge;
    /// Where the damage numbers float, and how they look.
    wb::Handle<wb::FloatingLabels> damageNumbers;
    DamageNumberLook numbers;
    /// Seconds a struck enemy stays whitened, and how white it turns at first (0 to 1): a blast strikes
    /// a crowd at once, and a crowd fully white hides the blast.
    float hitBlinkTime = 0.08f;
    float hitBlinkStrength = 0.6f;
    /// The hurt edge lights again only once it has faded below this strength, so a hero in a crowd sees
    /// it pulse rather than stay red.
    float hurtRetrigger = 0.35f;
    /// Stains laid under an enemy killed; a struck one gets one now and then.
    int deathStains = 3;
};

class BattleEffectsComponentProvider : public wb::MonoProvider<BattleEffectsComponent> {};
