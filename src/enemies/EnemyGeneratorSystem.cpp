/*
 * Turns changes of the player's wave number into spawned enemies through a small state machine.
 * The subscription made in `Init` only records the wave and sets the state; `Run` then opens the
 * notice, waits, looks up the wave's data and calls `Spawn`. As a change sets the first state
 * again, it restarts this sequence from any point.
 */
#include "enemies/EnemyGeneratorSystem.h"

#include "base/IBattleFactory.h"
#include "base/IPlayerData.h"
#include "base/IUISystem.h"
#include "data/GameDataLookup.h"
#include "data/WaveLimits.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/scene/Transform.h"

void EnemyGeneratorSystem::Declare(wb::EcsInjector& inj) {
    inj.Fields(_world, battleFactory, uiSystem, gameData, playerData, filterPlayer, clock, scheduler);
}

void EnemyGeneratorSystem::Init() {
    if (!playerData)
        return;
    disposables.Add(playerData->CurEnemiesWave().ObserveOnMainThread(*scheduler).Subscribe([this](int wave) {
        const int count = WaveCount();
        // Past the last wave the last one repeats: with 10 waves, indexes 0 to 9, a wave of 12
        // gives 9.
        waveIndex = wave < count ? wave : count - 1;
        state = NOTICE_PENDING;
    }));
}

int EnemyGeneratorSystem::WaveCount() const {
    return gameData ? static_cast<int>(gameData->EnemyWaves().size()) : 0;
}

void EnemyGeneratorSystem::Run() {
    timer += clock->deltaTime;
    switch (state) {
    case NOTICE_PENDING:
        if (uiSystem)
            uiSystem->OpenPopup(WAVE_TITLE_POPUP, PopupArgs{waveIndex, WaveCount()});
        timer = 0.0f;
        state = WAITING;
        break;
    case WAITING:
        if (timer <= NOTICE_TIME)
            break;
        curWaveData = gameData ? FindWave(*gameData, waveIndex) : nullptr;
        // One zeroed timer per stream, in the same order, since `Spawn` uses one index for both.
        enemyGenerateTimers.assign(curWaveData ? curWaveData->Enemies().size() : 0, 0.0f);
        warnedOfCrowd = false;
        timer = 0.0f;
        state = SPAWNING;
        Spawn();
        break;
    case SPAWNING:
        Spawn();
        break;
    default:
        break;
    }
}

void EnemyGeneratorSystem::Spawn() {
    if (!curWaveData)
        return;
    const auto& streams = curWaveData->Enemies();
    int spawned = 0;
    for (std::size_t i = 0; i < streams.size(); ++i) {
        enemyGenerateTimers[i] += clock->deltaTime;
        if (enemyGenerateTimers[i] <= streams[i].GenerationInverval())
            continue;
        // A stream past the frame's bound keeps its time and spawns in a later frame.
        if (spawned == WaveLimits::MAX_SPAWNS_PER_FRAME) {
            if (!warnedOfCrowd)
                wb::log::Warning(
                    "EnemyGeneratorSystem: the wave asks for more than {0} enemies in one frame; the "
                    "rest come in the next frames",
                    WaveLimits::MAX_SPAWNS_PER_FRAME);
            warnedOfCrowd = true;
            continue;
        }
        ++spawned;
        // Starts again from zero and drops the excess: with 0.2 s frames an interval of 0.5 s is
        // passed at 0.6 s, and 0.1 s is lost. The interval is used up even without a hero, so
        // spawns do not pile up until he appears.
        enemyGenerateTimers[i] = 0.0f;
        if (!battleFactory || filterPlayer->IsEmpty())
            continue;
        const wb::Transform* hero = filterPlayer->Get<MovableModelComponent>(0).Transform.Get();
        if (hero)
            battleFactory->CreateEnemy(_world, streams[i].EnemyType(), hero->Position(), true);
    }
}
