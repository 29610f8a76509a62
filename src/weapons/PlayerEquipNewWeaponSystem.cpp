/*
 * Turns equip events into the hero's new look: first the animator controller, if the gun names
 * one, then the weapon model.
 */
#include "weapons/PlayerEquipNewWeaponSystem.h"

#include "base/GunData.h"
#include "platform/anim/Animator.h"
#include "weapons/MainPersWeapon.h"

void PlayerEquipNewWeaponSystem::Run() {
    for (int i : *filterEvents) {
        const GunData* gun = filterEvents->Get<EquipNewWeaponEvent>(i).GunData;
        // Index 0 below needs a hero in the filter; without one the event has no effect.
        if (!gun || filterMainPers->IsEmpty())
            continue;
        if (wb::Animator* animator = filterMainPers->Get<MainPersAnimatorComponent>(0).animator.Get();
            animator && !gun->PersonAnimation().empty())
            animator->SetController(gun->PersonAnimation());
        // When several events arrive in one run, the last one with a gun decides the model.
        SetActiveWeapon(filterMainPers->Get<MainPersWeaponComponent>(0), gun->GunType());
    }
}
