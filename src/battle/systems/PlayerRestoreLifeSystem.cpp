/*
 * Gathers frame time and asks the player logic to restore life.
 */
#include "battle/systems/PlayerRestoreLifeSystem.h"

#include "base/IPlayerLogic.h"
#include "platform/core/Clock.h"

void PlayerRestoreLifeSystem::Declare(wb::EcsInjector& inj) {
    inj.Fields(playerLogic, clock);
}

void PlayerRestoreLifeSystem::Run() {
    timer += clock->deltaTime;
    if (timer < 1.0f)
        return;
    // With frames of 0.3 s the tick comes every 1.2 s.
    timer = 0.0f;
    if (playerLogic)
        playerLogic->RestoreLifePerSecond();
}
