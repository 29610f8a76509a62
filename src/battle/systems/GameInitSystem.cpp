/*
 * Calls the player data's `Setup` from `Init`, if it was injected.
 */
#include "battle/systems/GameInitSystem.h"

#include "base/IPlayerData.h"

void GameInitSystem::Declare(wb::EcsInjector& inj) {
    inj.Fields(playerData);
}

void GameInitSystem::Init() {
    if (playerData)
        playerData->Setup();
}
