// The cost of one battle frame of the game scene (every system, physics and contacts included) with
// a crowd of zombies alive and chasing and the four firearms firing. The horde arrives as waves bring
// it, a few dozen a frame, and settles round the hero before the timing; then it is topped up outside
// the timing after every frame, so the count holds while the guns thin it. Counters: "alive", the
// living zombies, and "pairs", touching crowd pairs per living zombie.
#include "app/BattleReport.h"
#include "app/Game.h"
#include "base/Components.h"
#include "base/IBattleFactory.h"
#include "base/IPlayerLogic.h"
#include "base/Tags.h"
#include "platform/core/Log.h"
#include "platform/ecs/EcsConversion.h"
#include "platform/ecs/EcsWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/resources/AssetFolder.h"
#include "platform/scene/Transform.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <vector>

namespace {

constexpr float FRAME = 1.0f / 60.0f;
/// Zombies brought in a frame while the horde gathers, and the frames it then has to settle.
constexpr int ARRIVALS_PER_FRAME = 50;
constexpr int SETTLE_FRAMES = 300;
constexpr int START_FRAMES = 600;

using LivingEnemies =
    wb::EcsFilter<wb::Inc<EnemyArmyTag, MovableModelComponent, DamagableTag>, wb::Exc<DyingEnemyTag>>;
using Heroes = wb::EcsFilter<
    wb::Inc<PlayerTag, MovableModelComponent, MainPersAnimatorComponent, MainPersWeaponComponent>>;

std::filesystem::path Assets() {
    return wb::AssetFolder::Locate(std::filesystem::read_symlink("/proc/self/exe"));
}

template <class T> T* OnStartup(const wb::Engine& engine) {
    const wb::GameObject* startup = engine.Find("Startup");
    return startup ? startup->GetComponent<T>() : nullptr;
}

/// The game scene's battle with every firearm owned, a hero that shrugs off the strikes (armour and
/// regeneration raised), and a crowd of `count` zombies.
class CrowdBattle {
public:
    explicit CrowdBattle(int count) : count(count) {
        wb::app::Options options;
        options.headless = true;
        options.battle = true;
        options.scene = "game"; // past the consent screens
        wb::app::StartGame(engine, options, Assets());
        // The game scene's controller starts the battle within a few frames.
        for (int i = 0; i < START_FRAMES && !world; ++i) {
            engine.Frame(FRAME);
            world = engine.Module<wb::EcsConversion>().World();
            if (world && world->GetFilter<Heroes>().IsEmpty())
                world = nullptr;
        }
        logic = OnStartup<IPlayerLogic>(engine);
        factory = OnStartup<IBattleFactory>(engine);
        if (!logic || !factory || !world) {
            world = nullptr;
            return;
        }
        for (GunType gun : {GunType::Uzi, GunType::Shotgun, GunType::Automat})
            logic->UnlockGunAndLevelUp(gun);
        logic->UnlockGunAndLevelUp(GunType::Pistol); // the first gun chosen replaced it
        for (int i = 0; i < 10; ++i) {
            logic->UpgradeLevelNow(Ability::Armor);
            logic->UpgradeLevelNow(Ability::RestoreLife);
        }
        while (Alive() < count) {
            TopUp(ARRIVALS_PER_FRAME);
            engine.Frame(FRAME);
        }
        for (int i = 0; i < SETTLE_FRAMES; ++i) {
            engine.Frame(FRAME);
            TopUp();
        }
    }

    [[nodiscard]] bool Ready() const { return world != nullptr; }

    void Frame() { engine.Frame(FRAME); }

    /// Brings the living zombies back toward the count, at most `most` of them, on the spawn ellipse
    /// around the hero.
    void TopUp(int most = std::numeric_limits<int>::max()) {
        LivingEnemies& enemies = world->GetFilter<LivingEnemies>();
        Heroes& heroes = world->GetFilter<Heroes>();
        const wb::Transform* hero =
            heroes.IsEmpty() ? nullptr : heroes.Get<MovableModelComponent>(0).Transform.Get();
        const glm::vec3 heroPos = hero ? hero->Position() : glm::vec3(0.0f);
        const int alive = enemies.GetEntitiesCount();
        for (int made = 0; alive + made < count && made < most; ++made)
            factory->CreateEnemy(world, static_cast<EnemyType>((alive + made) % 6), heroPos, true);
    }

    [[nodiscard]] int Alive() const { return world->GetFilter<LivingEnemies>().GetEntitiesCount(); }
    /// Touching pairs in the crowd after the last step.
    [[nodiscard]] std::size_t CrowdPairs() { return engine.Module<wb::PhysicsWorld>().CrowdPairCount(); }

private:
    wb::Engine engine{42};
    int count;
    IPlayerLogic* logic = nullptr;
    IBattleFactory* factory = nullptr;
    wb::EcsWorld* world = nullptr;
};

void BM_BattleFrame(benchmark::State& state) {
    CrowdBattle battle(static_cast<int>(state.range(0)));
    if (!battle.Ready()) {
        state.SkipWithError("the game scene's battle did not start");
        return;
    }
    long alive = 0;
    double pairs = 0.0;
    for (auto _ : state) {
        battle.Frame();
        state.PauseTiming();
        alive += battle.Alive();
        pairs += static_cast<double>(battle.CrowdPairs()) / std::max(battle.Alive(), 1);
        battle.TopUp();
        state.ResumeTiming();
    }
    state.counters["alive"] =
        benchmark::Counter(static_cast<double>(alive) / static_cast<double>(state.iterations()));
    state.counters["pairs"] = benchmark::Counter(pairs / static_cast<double>(state.iterations()));
}

} // namespace

BENCHMARK(BM_BattleFrame)->Arg(1000)->Arg(2000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    wb::log::SetConsoleLevel(wb::log::Level::Error);
    wb::app::RegisterAllTypes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
