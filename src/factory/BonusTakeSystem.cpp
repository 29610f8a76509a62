#include "factory/BonusTakeSystem.h"

#include "base/Components.h"
#include "base/IPlayerLogic.h"
#include "base/ISoundBase.h"
#include "platform/ecs/EcsConversion.h"
#include "platform/scene/Engine.h"

void BonusTakeSystem::Declare(wb::EcsInjector& inj) {
    inj.Fields(playerLogic, soundBase, filter);
}

void BonusTakeSystem::Run() {
    wb::MapObjToEnt& map = engine.Module<wb::EcsConversion>().Map();
    for (int i : *filter) {
        const CollideWithBonusEvent& event = filter->Get1(i);
        wb::GameObject* bonus = event.BonusObj.Get();
        if (!bonus || !map.ContainsValue(event.BonusEntity) || !event.BonusEntity.IsAlive())
            return;
        const wb::EcsEntity bonusEntity = event.BonusEntity;
        if (const BonusComponent* value = bonusEntity.TryGet<BonusComponent>(); value && playerLogic)
            playerLogic->TakeBonus(value->BonusType, value->Value);
        if (soundBase)
            soundBase->PlaySound(SoundId::TakeExp1, 3, true);
        map.Remove(bonus);
        bonusEntity.Destroy();
        engine.Destroy(*bonus);
    }
}
