#pragma once
#include "base/Components.h"
#include "base/Events.h"
#include "base/Tags.h"
#include "platform/ecs/EcsSystems.h"

/// Shows the gun chosen at a level-up on the hero, with the gun's animation controller when it has one.
class PlayerEquipNewWeaponSystem final : public wb::IEcsRunSystem {
public:
    void Declare(wb::EcsInjector& inj) override { inj.Fields(filterEvents, filterMainPers); }
    void Run() override;

private:
    wb::EcsFilter<wb::Inc<EquipNewWeaponEvent>>* filterEvents = nullptr;
    wb::EcsFilter<wb::Inc<PlayerTag, MovableModelComponent, MainPersAnimatorComponent,
                          MainPersWeaponComponent>>* filterMainPers = nullptr;
};
