// CPU cost of preparing a frame (culling, batching, instance buffers) for a battle-sized crowd:
// 2,000 animated characters of four parts with blob shadows, and 500 particles. The null device
// shows the renderer's own cost; the GL one adds submission and Mesa's software rasteriser.
// `render_bench --png=FILE` writes one frame of the same scene instead of timing it.
#include "platform/core/Log.h"
#include "platform/core/MathUtil.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderHost.h"
#include "platform/render/RenderModule.h"
#include "platform/scene/Engine.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace wb {
namespace {

constexpr int CHARACTERS = 2000;
constexpr int PARTICLES = 500;
constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;

struct Character {
    Transform* root;
    Transform* armL;
    Transform* armR;
    float phase;
};

/// The crowd on a ground, a camera above and behind, a light and effects that keep 500 particles alive.
class CrowdScene {
public:
    explicit CrowdScene(Engine& engine) : engine(engine) {
        GameObject& rig = engine.CreateObject("Camera");
        rig.GetTransform().SetPosition({0.0f, 34.0f, -26.0f});
        rig.GetTransform().SetRotation(math::LookRotation(-rig.GetTransform().Position()));
        Camera& camera = rig.AddComponent<Camera>();
        camera.SetFieldOfView(50.0f);

        engine.CreateObject("Sun").GetTransform().SetRotation(math::Euler(55.0f, -30.0f, 0.0f));
        engine.Find("Sun")->AddComponent<Light>();

        GameObject& ground = engine.CreateObject("Ground");
        ground.GetTransform().SetLocalScale(glm::vec3(12.0f));
        ground.AddComponent<MeshRenderer>("Plane", Color{0.56f, 0.62f, 0.5f, 1.0f})
            .SetShading(render::Shading::Ground);

        const Color kinds[] = {{0.35f, 0.72f, 0.3f, 1}, {0.55f, 0.6f, 0.25f, 1}, {0.75f, 0.45f, 0.3f, 1},
                               {0.45f, 0.5f, 0.7f, 1},  {0.6f, 0.35f, 0.6f, 1},  {0.3f, 0.6f, 0.55f, 1}};
        for (int i = 0; i < CHARACTERS; ++i) {
            const float angle = static_cast<float>(i) * 2.39996f; // golden angle: an even disc of figures
            const float radius = 1.5f + 0.95f * std::sqrt(static_cast<float>(i));
            AddCharacter({radius * std::cos(angle), 0.0f, radius * std::sin(angle)}, kinds[i % 6], angle);
        }

        // Five looping smoke-and-spark effects that together hold about 500 particles.
        for (int i = 0; i < 5; ++i) {
            GameObject& fx = engine.CreateObject("Fx");
            fx.GetTransform().SetPosition({static_cast<float>(i) * 6.0f - 12.0f, 1.0f, 4.0f});
            auto& e = fx.AddComponent<ParticleEffect>();
            e.looping = true;
            e.burstCount = 0;
            e.rate = PARTICLES / 5.0f;
            e.lifetime = {1.0f, 1.0f};
            e.gravity = 2.0f;
            e.additive = i % 2 == 0;
            if (!e.additive) {
                e.colorStart = {0.35f, 0.35f, 0.38f, 0.7f};
                e.colorEnd = {0.6f, 0.6f, 0.62f, 0.0f};
            }
        }
    }

    /// Walks every character a step round the centre and swings its arms.
    void Animate(float time) {
        for (Character& c : characters) {
            const float swing = 35.0f * std::sin(time * 6.0f + c.phase);
            c.armL->SetLocalRotation(math::Euler(swing, 0.0f, 0.0f));
            c.armR->SetLocalRotation(math::Euler(-swing, 0.0f, 0.0f));
            const glm::vec3 p = c.root->LocalPosition();
            c.root->SetLocalPosition(
                {p.x + 0.01f * std::cos(time + c.phase), 0.0f, p.z + 0.01f * std::sin(time + c.phase)});
            c.root->SetLocalRotation(math::Euler(0.0f, time * 20.0f + c.phase * 57.0f, 0.0f));
        }
    }

private:
    void AddCharacter(const glm::vec3& at, const Color& color, float phase) {
        GameObject& root = engine.CreateObject("Character");
        root.GetTransform().SetPosition(at);
        GameObject& body = engine.CreateObject("Body", &root.GetTransform());
        body.GetTransform().SetLocalPosition({0.0f, 0.9f, 0.0f});
        body.GetTransform().SetLocalScale({0.8f, 0.6f, 0.6f});
        body.AddComponent<MeshRenderer>("Capsule", color).SetCastShadow(true);
        GameObject& head = engine.CreateObject("Head", &root.GetTransform());
        head.GetTransform().SetLocalPosition({0.0f, 1.8f, 0.05f});
        head.GetTransform().SetLocalScale(glm::vec3(0.5f));
        head.AddComponent<MeshRenderer>("Sphere", Color{0.85f, 0.75f, 0.6f, 1.0f});
        Transform* arms[2];
        for (int side = 0; side < 2; ++side) {
            GameObject& arm = engine.CreateObject("Arm", &root.GetTransform());
            arm.GetTransform().SetLocalPosition({side ? 0.42f : -0.42f, 1.25f, 0.0f});
            GameObject& limb = engine.CreateObject("Limb", &arm.GetTransform());
            limb.GetTransform().SetLocalPosition({0.0f, -0.3f, 0.1f});
            limb.GetTransform().SetLocalScale({0.16f, 0.6f, 0.16f});
            limb.AddComponent<MeshRenderer>("Box", color);
            arms[side] = &arm.GetTransform();
        }
        characters.push_back({&root.GetTransform(), arms[0], arms[1], phase});
    }

    Engine& engine;
    std::vector<Character> characters;
};

/// Times Engine::Frame (whose render step culls, batches, uploads and draws) with the scene animated
/// between frames, outside the timing.
void RunFrames(benchmark::State& state, Engine& engine, CrowdScene& scene, RenderHost& host, bool present) {
    float time = 0.0f;
    for (auto _ : state) {
        state.PauseTiming();
        time += 1.0f / 60.0f;
        scene.Animate(time);
        state.ResumeTiming();
        engine.Frame(1.0f / 60.0f);
        if (present)
            host.Present();
    }
    const render::FrameStats& s = engine.Module<RenderModule>().Stats();
    state.counters["drawCalls"] = s.drawCalls;
    state.counters["instances"] = s.instances;
    state.counters["particles"] = engine.Module<RenderModule>().Particles().Count();
    state.counters["culled"] = s.culled;
    state.counters["triangles"] = s.triangles;
}

void BM_PrepareFrameNullDevice(benchmark::State& state) {
    log::SetConsoleLevel(log::Level::Warning);
    Engine engine(1);
    CrowdScene scene(engine);
    auto host = RenderHost::Headless(engine, WIDTH, HEIGHT);
    for (int i = 0; i < 90; ++i) // let the effects fill up
        engine.Frame(1.0f / 60.0f);
    RunFrames(state, engine, scene, *host, false);
}
BENCHMARK(BM_PrepareFrameNullDevice)->Unit(benchmark::kMillisecond);

void BM_FrameOpenGl(benchmark::State& state) {
    log::SetConsoleLevel(log::Level::Warning);
    Engine engine(1);
    CrowdScene scene(engine);
    auto host = RenderHost::Open(engine, render::WindowSettings::Offscreen(WIDTH, HEIGHT));
    if (!host) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    for (int i = 0; i < 90; ++i)
        engine.Frame(1.0f / 60.0f);
    // With Present the figure includes the rasteriser finishing the frame (Mesa llvmpipe works on the CPU).
    RunFrames(state, engine, scene, *host, state.range(0) != 0);
}
BENCHMARK(BM_FrameOpenGl)->Arg(0)->Arg(1)->ArgNames({"present"})->Unit(benchmark::kMillisecond);

/// The render queue on its own: 10,000 items over four meshes, culled and batched for one camera.
void BM_QueueBuild10000(benchmark::State& state) {
    render::RenderQueue queue;
    const render::CameraView view({0, 34, -26}, math::LookRotation({0, -34, 26}), render::Lens{},
                                  {0, 0, WIDTH, HEIGHT});
    for (int i = 0; i < 10000; ++i) {
        render::DrawItem item;
        item.centre = {static_cast<float>(i % 100) - 50.0f, 0.0f, static_cast<float>(i / 100) - 50.0f};
        item.model[3] = glm::vec4(item.centre, 1.0f);
        item.mesh = 1 + static_cast<render::MeshId>(i % 4);
        queue.Add(item);
    }
    for (auto _ : state) {
        queue.Build(view, ~0u);
        benchmark::DoNotOptimize(queue.Instances().data());
    }
    state.counters["batches"] = static_cast<double>(queue.Batches().size());
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_QueueBuild10000)->Unit(benchmark::kMicrosecond);

int SavePicture(const char* path) {
    Engine engine(1);
    CrowdScene scene(engine);
    auto host = RenderHost::Open(engine, render::WindowSettings::Offscreen(WIDTH, HEIGHT));
    if (!host)
        return 1;
    for (int i = 0; i < 60; ++i) {
        scene.Animate(static_cast<float>(i) / 60.0f);
        engine.Frame(1.0f / 60.0f);
    }
    return host->SaveScreenshot(path) ? 0 : 1;
}

} // namespace
} // namespace wb

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--png=", 6) == 0)
            return wb::SavePicture(argv[i] + 6);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
