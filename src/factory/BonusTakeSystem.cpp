/*
 * Turns the contact events sent by BonusContactEventSender into pickups: credit through the player
 * logic, a sound, then removal from the map, the battle world and the scene.
 */
#include "factory/BonusTakeSystem.h"

#include "base/Components.h"
#include "base/IPlayerLogic.h"
#include "base/ISoundBase.h"
#include "platform/ecs/MapObjToEnt.h"
#include "platform/scene/Engine.h"

void BonusTakeSystem::Declare(wb::EcsInjector& inj) {
    inj.Fields(map, playerLogic, soundBase, filter);
}

void BonusTakeSystem::Run() {
    for (int i : *filter) {
        const CollideWithBonusEvent& event = filter->Get<CollideWithBonusEvent>(i);
        wb::GameObject* bonus = event.BonusObj.Get();
        // Two events for one bonus credit it once: the first destroys the entity, which the second
        // finds dead.
        if (!bonus || !map->ContainsValue(event.BonusEntity) || !event.BonusEntity.IsAlive())
            return;
        const wb::EcsEntity bonusEntity = event.BonusEntity;
        if (const BonusComponent* value = bonusEntity.TryGet<BonusComponent>())
            playerLogic->TakeBonus(value->BonusType, value->Value);
        soundBase->PlaySound(SoundId::TakeExp1, 3, true);
        map->Remove(bonus);
        bonusEntity.Destroy();
        bonus->GetEngine().Destroy(*bonus);
    }
}
