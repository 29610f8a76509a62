/*
 * Follows the player's current wave through a subscription made in Init, and in Run asks the
 * player logic for the next wave once the time is up.
 */
#include "enemies/ChangeEnemiesWaveSystem.h"

#include "base/IPlayerData.h"
#include "base/IPlayerLogic.h"
#include "data/GameDataLookup.h"
#include "platform/core/Clock.h"

void ChangeEnemiesWaveSystem::Declare(wb::EcsInjector& inj) {
    inj.Fields(gameData, playerData, playerLogic, clock, scheduler);
}

void ChangeEnemiesWaveSystem::Init() {
    if (!playerData)
        return;
    disposables.Add(playerData->CurEnemiesWave().ObserveOnMainThread(*scheduler).Subscribe([this](int wave) {
        timer = 0.0f;
        curWaveData = gameData ? FindWave(*gameData, wave) : nullptr;
    }));
}

void ChangeEnemiesWaveSystem::Run() {
    if (!curWaveData || !playerData || !playerLogic)
        return;
    timer += clock->deltaTime;
    const int waveCount = static_cast<int>(gameData->EnemyWaves().size());
    // With 3 waves, wave 1 moves on because 2 < 3, while wave 2 stays because 3 < 3 fails.
    if (timer >= curWaveData->Duration() && playerData->CurEnemiesWave().Value() + 1 < waveCount)
        playerLogic->SetEnemiesNextWave();
}
