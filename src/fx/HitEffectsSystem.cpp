/*
 * Plays the look's shared particle effects at each struck enemy and drives the flash of its body.
 * Run first fades the blinks left from earlier frames, then goes through the hits, which emit
 * particles and start or renew blinks. The list `blinks` is the only state carried between frames,
 * apart from the random generator.
 */
#include "fx/HitEffectsSystem.h"

#include "platform/core/Clock.h"
#include "platform/render/RenderBounds.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace {

// One effect object serves many hits, so its place and scale are set anew right before each Emit.
void SendOff(const std::vector<wb::Handle<wb::ParticleEffect>>& effects, const glm::vec3& at, float scale) {
    for (const wb::Handle<wb::ParticleEffect>& handle : effects)
        if (wb::ParticleEffect* effect = handle.Get()) {
            effect->GetTransform().SetPosition(at);
            effect->GetTransform().SetLocalScale(glm::vec3(scale));
            effect->Emit(effect->burstCount);
        }
}

} // namespace

float HitEffectsSystem::SizeOf(EnemyType type) {
    constexpr float BOSS_SIZE = 2.5f;
    return type == EnemyType::Boss1 ? BOSS_SIZE : 1.0f;
}

void HitEffectsSystem::Run() {
    if (filterLook->IsEmpty())
        return;
    const BattleEffectsComponent& look = filterLook->Get<BattleEffectsComponent>(0);
    // Fading comes before the hits, so a blink started below keeps its full strength for this
    // frame.
    FadeBlinks(clock->deltaTime, look);
    for (int i : *filterHits) {
        const wb::Transform* tr = filterHits->Get<MovableModelComponent>(i).Transform.Get();
        if (!tr)
            continue;
        auto* bounds = tr->Owner().GetComponent<wb::RenderBounds>();
        const float size = SizeOf(filterHits->Get<EnemyArmyTag>(i).EnemyType);
        const glm::vec3 feet = tr->Position();
        const glm::vec3 chest = feet + glm::vec3(0.0f, CHEST_HEIGHT * size, 0.0f);
        SendOff(look.hitEffects, chest, size);
        if (bounds)
            StartBlink(*bounds, look);
        wb::ParticleEffect* stain = look.bloodStain.Get();
        // A kill's stains scatter up to 0.6 * size to each side, 1.5 for a boss, against 0.3 for a
        // plain hit.
        if (filterHits->Get<DamagableTag>(i).Life <= 0.0f) {
            SendOff(look.deathEffects, chest, size);
            if (stain)
                for (int k = 0; k < look.deathStains; ++k)
                    Stain(*stain, feet, 0.6f * size);
        } else if (stain && rng.Range(0, STAIN_EVERY) == 0) {
            Stain(*stain, feet, 0.3f);
        }
    }
}

// The flash falls in a straight line: with `hitBlinkTime` 0.2 and 0.05 left it is a quarter of
// `hitBlinkStrength`.
void HitEffectsSystem::FadeBlinks(float dt, const BattleEffectsComponent& look) {
    for (Blink& blink : blinks) {
        blink.left -= dt;
        if (wb::RenderBounds* bounds = blink.bounds.Get())
            bounds->flash = look.hitBlinkTime > 0.0f
                                ? look.hitBlinkStrength * std::max(blink.left, 0.0f) / look.hitBlinkTime
                                : 0.0f;
    }
    // Entries go only after their flash was written, so a spent blink leaves it at 0. Blinks whose
    // bounds are gone go too.
    std::erase_if(blinks, [](const Blink& blink) { return blink.left <= 0.0f || !blink.bounds; });
}

void HitEffectsSystem::StartBlink(wb::RenderBounds& bounds, const BattleEffectsComponent& look) {
    const float blinkTime = look.hitBlinkTime;
    bounds.flash = look.hitBlinkStrength;
    // Each bounds has one entry, and a new hit restarts its time. With two entries both would
    // write the same flash every frame.
    const auto same = std::find_if(blinks.begin(), blinks.end(),
                                   [&](const Blink& blink) { return blink.bounds.Get() == &bounds; });
    if (same != blinks.end())
        same->left = blinkTime;
    else
        blinks.push_back({&bounds, blinkTime});
}

// The height is STAIN_LIFT itself, not added to the feet's, so the stains count on ground at
// height 0.
void HitEffectsSystem::Stain(wb::ParticleEffect& stain, const glm::vec3& feet, float spread) {
    const glm::vec3 at{feet.x + rng.Range(-spread, spread), STAIN_LIFT, feet.z + rng.Range(-spread, spread)};
    stain.GetTransform().SetPosition(at);
    stain.GetTransform().SetLocalScale(glm::vec3(rng.Range(0.6f, 1.3f)));
    stain.Emit(1);
}
