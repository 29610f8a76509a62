#include "app/BattleReport.h"

#include "base/Components.h"
#include "base/IBattleFactory.h"
#include "base/IPlayerData.h"
#include "base/IPlayerLogic.h"
#include "base/Tags.h"
#include "battle/Startup.h"
#include "platform/core/Log.h"
#include "platform/ecs/EcsConversion.h"
#include "platform/routine/Routines.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <numeric>

namespace wb::app {

namespace {

constexpr const char* STARTUP_OBJECT = "Startup";

// The targeting filter of the guns: it exists from the battle's start (a filter made later than
// the battle's own ones loses track of its entities).
using LivingEnemies = EcsFilter<Inc<EnemyArmyTag, MovableModelComponent, DamagableTag>, Exc<DyingEnemyTag>>;

// A headless battle runs on one thread and never waits, so its frames' elapsed time is their CPU time.
// (The thread CPU clock was seen here to jump by seconds within one short frame.)
double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

template <class T> T* OnStartup(const Engine& engine) {
    const GameObject* startup = engine.Find(STARTUP_OBJECT);
    return startup ? startup->GetComponent<T>() : nullptr;
}

} // namespace

std::string ToJson(const BattleReport& r) {
    return fmt::format("{{\"seconds\": {:.2f}, \"frames\": {}, \"kills\": {}, \"level\": {}, \"experience\": "
                       "{}, \"wave\": {}, "
                       "\"life\": {:.1f}, \"result\": \"{}\", \"mostEnemiesAlive\": {}, "
                       "\"frameCpuMs\": {{\"mean\": {:.3f}, \"p99\": {:.3f}, \"max\": {:.3f}}}}}",
                       r.seconds, r.frames, r.kills, r.level, r.experience, r.wave, r.life, r.result,
                       r.mostEnemiesAlive, r.frameMsMean, r.frameMsP99, r.frameMsMax);
}

void BattleSession::StartAtNextFrame(Engine& engine) {
    engine.Module<Routines>().CallNextFrame([&engine] {
        Startup* startup = OnStartup<Startup>(engine);
        if (!startup) {
            log::Error("No \"{0}\" object with a battle startup in the scene; --battle does nothing",
                       STARTUP_OBJECT);
            return;
        }
        startup->Setup();
        if (IBattleFactory* factory = OnStartup<IBattleFactory>(engine))
            factory->Setup();
        if (IPlayerLogic* logic = OnStartup<IPlayerLogic>(engine))
            logic->StartBattle();
        log::Info("The battle has started");
    });
}

void BattleSession::RunFrame(float deltaTime) {
    const double start = NowMs();
    engine.Frame(deltaTime);
    frameMs.push_back(NowMs() - start);
    Sample();
}

void BattleSession::Sample() {
    if (EcsWorld* world = engine.Module<EcsConversion>().World())
        mostEnemiesAlive = std::max(mostEnemiesAlive, world->GetFilter<LivingEnemies>().GetEntitiesCount());
    const IPlayerLogic* logic = OnStartup<IPlayerLogic>(engine);
    if (resultAt < 0.0f && logic && logic->LevelResultState().Value() != LevelResultState::Unknown)
        resultAt = engine.Clock().time;
}

bool BattleSession::Finished() const {
    return resultAt >= 0.0f && engine.Clock().time - resultAt >= AFTER_RESULT_SECONDS;
}

BattleReport BattleSession::Report() const {
    BattleReport r;
    r.seconds = engine.Clock().time;
    r.frames = static_cast<long>(frameMs.size());
    r.mostEnemiesAlive = mostEnemiesAlive;
    if (const IPlayerData* data = OnStartup<IPlayerData>(engine)) {
        r.kills = data->KilledEnemies().Value();
        r.level = data->Level().Value();
        r.experience = data->Experience().Value();
        r.wave = data->CurEnemiesWave().Value();
        r.life = data->Life().Value();
    }
    const IPlayerLogic* logic = OnStartup<IPlayerLogic>(engine);
    r.result = EnumName(logic ? logic->LevelResultState().Value() : LevelResultState::Unknown);
    if (!frameMs.empty()) {
        std::vector<double> sorted = frameMs;
        std::sort(sorted.begin(), sorted.end());
        r.frameMsMean =
            std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
        r.frameMsP99 = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
        r.frameMsMax = sorted.back();
    }
    return r;
}

} // namespace wb::app
