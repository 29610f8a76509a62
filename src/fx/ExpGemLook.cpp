#include "fx/ExpGemLook.h"

#include "platform/core/Random.h"
#include "platform/scene/Engine.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace {
/// How near the hero's middle the gem gets at full lean, and how high it rises to meet his hands.
constexpr float GAP = 0.25f;
constexpr float LIFT = 0.5f;

/// Gems start their bob at different points; the battle's randomness stays untouched.
wb::Random& LookRandom() {
    static wb::Random random{0x6e3u};
    return random;
}
} // namespace

glm::vec3 ExpGemLook::Lean(const glm::vec3& heroOffset) const {
    const glm::vec3 flat{heroOffset.x, 0.0f, heroOffset.z};
    const float d = glm::length(flat);
    if (d >= pullRadius || d < 1.0e-4f)
        return restPosition;
    const float closeness = std::clamp((pullRadius - d) / std::max(pullRadius - reach, 1.0e-3f), 0.0f, 1.0f);
    const float pull = closeness * closeness;
    return restPosition + flat / d * (std::max(d - GAP, 0.0f) * pull) + glm::vec3(0.0f, LIFT * pull, 0.0f);
}

void ExpGemLook::Start() {
    if (const wb::Transform* t = look.Get()) {
        restPosition = t->LocalPosition();
        restScale = t->LocalScale();
    }
    phase = LookRandom().Range(0.0f, 1.0f);
    if (wb::GameObject* found = GetEngine().FindWithTag(heroTag))
        hero = &found->GetTransform();
}

void ExpGemLook::Update() {
    wb::Transform* t = look.Get();
    if (!t)
        return;
    phase = std::fmod(phase + bobRate * GetEngine().Clock().deltaTime, 1.0f);
    const float wave = std::sin(glm::two_pi<float>() * phase);
    const wb::Transform* h = hero.Get();
    const glm::vec3 lean = h ? Lean(h->Position() - GetTransform().Position()) : restPosition;
    t->SetLocalPosition(lean + glm::vec3(0.0f, bobHeight * wave, 0.0f));
    t->SetLocalScale(restScale * (1.0f + pulse * wave));
}
