// Whether the battle's short-lived shot objects (shells, muzzle flashes, shotgun pellets) are cheaper
// taken from a pool, as the battle factory does, than copied from their templates and destroyed.
// Both run the same steady state: every frame `shots` shotgun shots (a flash, a shell and six pellets
// each), every object gone or taken back after the life its template's return timer gives it.
#include "app/Game.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/resources/Resources.h"
#include "toolkit/scene/GameObjectPool.h"
#include "toolkit/scene/PoolReturnTimer.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <filesystem>

namespace {

constexpr float FRAME = 1.0f / 60.0f;
const char* TEMPLATES[] = {"prefabs/weapons/ShotgunFlash", "prefabs/weapons/Shell", "prefabs/weapons/Pellet"};
constexpr int COPIES_PER_SHOT[] = {1, 1, 6};

std::filesystem::path Assets() {
    return wb::AssetFolder::Locate(std::filesystem::read_symlink("/proc/self/exe"));
}

struct Scene {
    Scene() {
        wb::app::RegisterAllTypes();
        engine.Module<wb::Resources>().SetAssets(wb::AssetFolder(Assets()));
        engine.Module<wb::PhysicsWorld>();
        root = &engine.CreateObject("Bullets").GetTransform();
    }
    wb::Engine engine{1};
    wb::Transform* root = nullptr;
    std::deque<std::pair<float, wb::Handle<wb::GameObject>>> alive; // copies: (time to go, object)
};

void Run(benchmark::State& state, bool pooled) {
    Scene scene;
    const int shots = static_cast<int>(state.range(0));
    std::vector<GameObjectPool*> pools;
    std::vector<const wb::Template*> templates;
    for (const char* path : TEMPLATES) {
        templates.push_back(scene.engine.Module<wb::Resources>().LoadTemplate(path));
        auto& pool = scene.engine.CreateObject("Pool").AddComponent<GameObjectPool>();
        pool._root = scene.root;
        pool._prefab.path = path;
        pool._prefabRotate = pool._prefabScale = true;
        pools.push_back(&pool);
    }
    const auto frame = [&] {
        const float now = scene.engine.Clock().time;
        for (int s = 0; s < shots; ++s)
            for (std::size_t t = 0; t < templates.size(); ++t)
                for (int c = 0; c < COPIES_PER_SHOT[t]; ++c) {
                    wb::GameObject* o = nullptr;
                    if (pooled) {
                        // Its return timer takes it back.
                        o = pools[t]->Get();
                    } else {
                        o = scene.engine.Module<wb::Resources>().Instantiate(*templates[t], scene.root);
                        auto* timer = o->GetComponent<PoolReturnTimer>();
                        scene.alive.emplace_back(now + (timer ? timer->returnAfter : 1.0f), o);
                        if (timer)
                            timer->SetEnabled(false);
                    }
                    o->GetTransform().SetPosition({0.1f * static_cast<float>(s), 0.5f, 0.0f});
                }
        std::erase_if(scene.alive, [&scene, now](const auto& a) {
            if (a.first > now)
                return false;
            if (wb::GameObject* o = a.second.Get())
                scene.engine.Destroy(*o);
            return true;
        });
        scene.engine.Frame(FRAME);
    };
    // Two seconds first, so both run at their steady state.
    for (int i = 0; i < 120; ++i)
        frame();
    for (auto _ : state)
        frame();
    state.counters["objects"] = static_cast<double>(scene.root->Children().size());
}

void BM_ShotObjectsCopied(benchmark::State& state) {
    Run(state, false);
}
void BM_ShotObjectsPooled(benchmark::State& state) {
    Run(state, true);
}
BENCHMARK(BM_ShotObjectsCopied)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShotObjectsPooled)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
