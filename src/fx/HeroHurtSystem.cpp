/*
 * Flashes at most once per run, however many hits landed, and only when the edge has faded below
 * `hurtRetrigger`.
 */
#include "fx/HeroHurtSystem.h"

void HeroHurtSystem::Run() {
    if (filterHurt->IsEmpty() || filterLook->IsEmpty())
        return;
    const BattleEffectsComponent& look = filterLook->Get<BattleEffectsComponent>(0);
    if (wb::ScreenEdgeFlash* edge = look.hurtEdge.Get(); edge && edge->Strength() < look.hurtRetrigger)
        edge->Flash();
}
