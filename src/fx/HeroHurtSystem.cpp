#include "fx/HeroHurtSystem.h"

void HeroHurtSystem::Run() {
    if (filterHurt->IsEmpty() || filterLook->IsEmpty())
        return;
    if (wb::ScreenEdgeFlash* edge = filterLook->Get<BattleEffectsComponent>(0).hurtEdge.Get())
        edge->Flash();
}
