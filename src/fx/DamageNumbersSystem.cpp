/*
 * Hands each hit of the frame on an enemy to `numbers`, with a place above the enemy and a key
 * telling targets apart. Nothing happens unless a look exists, its label handle resolves and the
 * preference allows it, and a hit whose model has no transform is skipped.
 */
#include "fx/DamageNumbersSystem.h"

#include "fx/HitEffectsSystem.h"
#include "platform/core/Clock.h"
#include "platform/prefs/PreferencesModule.h"
#include "platform/render/FloatingLabels.h"

void DamageNumbersSystem::Run() {
    if (filterHits->IsEmpty() || filterLook->IsEmpty())
        return;
    const BattleEffectsComponent& look = filterLook->Get<BattleEffectsComponent>(0);
    wb::FloatingLabels* labels = look.damageNumbers.Get();
    if (!labels || !DamageNumbersWanted(prefs ? prefs->Store() : nullptr))
        return;
    for (int i : *filterHits) {
        const wb::Transform* tr = filterHits->Get<MovableModelComponent>(i).Transform.Get();
        if (!tr)
            continue;
        const float size = HitEffectsSystem::SizeOf(filterHits->Get<EnemyArmyTag>(i).EnemyType);
        const glm::vec3 at = tr->Position() + glm::vec3(rng.Range(-SPREAD, SPREAD),
                                                        (HitEffectsSystem::CHEST_HEIGHT + LIFT) * size,
                                                        rng.Range(-SPREAD, SPREAD));
        const wb::EcsEntity entity = filterHits->GetEntity(i);
        // The generation fills the high half and the id the low: id 5 at generation 2 gives
        // 0x200000005, so another generation with the same id is another target.
        const std::uint64_t target =
            (static_cast<std::uint64_t>(entity.Gen()) << 32) | static_cast<std::uint32_t>(entity.Id());
        numbers.Hit(*labels, target, at, filterHits->Get<BulletColliderEvent>(i).DamagePower, look.numbers,
                    clock->time);
    }
}
