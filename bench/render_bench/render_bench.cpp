// CPU cost of preparing a frame (culling, batching, instance buffers) for a battle-sized crowd:
// animated characters built as the game's zombies are (six parts on the bones of a rig, the torso
// with a blob shadow) and 500 particles. The null device shows the renderer's own cost, also per
// character ("perCharacter"); the GL one adds submission and Mesa's software rasteriser. The "Builds"
// variant dresses the crowd in fourteen builds of their own part meshes, as the game's figures are; the
// "DamageNumbers" one floats forty numbers over the crowd, renewed every frame, as a horde under fire
// with the numbers switched on.
// Argument: the number of characters. `render_bench --png=FILE` writes one frame of the scene instead of
// timing.
#include "platform/core/Log.h"
#include "platform/core/MathUtil.h"
#include "platform/render/Camera.h"
#include "platform/render/FloatingLabels.h"
#include "platform/render/GlyphSheet.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderBounds.h"
#include "platform/render/RenderHost.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace wb {
namespace {

constexpr int CHARACTERS = 2000; ///< for the picture and the GL frame
constexpr int PARTICLES = 500;
constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;

struct Character {
    Transform* root;
    Transform* armL;
    Transform* armR;
    Transform* legL;
    float phase;
};

/// The crowd on a ground, a camera above and behind, a light and effects that keep 500 particles alive.
class CrowdScene {
public:
    /// With `builds` above 0 the figures wear that many builds of their own meshes, one per part and no
    /// mesh poses, as the game's generated figures do (AddBuildMeshes gives the renderer those meshes).
    CrowdScene(Engine& engine, int count, int builds = 0) : engine(engine), builds(builds) {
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
        for (int i = 0; i < count; ++i) {
            const float angle = static_cast<float>(i) * 2.39996f; // golden angle: an even disc of figures
            const float radius = 1.5f + 0.95f * std::sqrt(static_cast<float>(i));
            AddCharacter({radius * std::cos(angle), 0.0f, radius * std::sin(angle)}, kinds[i % 6], angle, i);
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
            c.armL->SetLocalRotation(math::Euler(swing - 70.0f, 0.0f, 0.0f));
            c.armR->SetLocalRotation(math::Euler(-swing - 70.0f, 0.0f, 0.0f));
            c.legL->SetLocalRotation(math::Euler(swing, 0.0f, 0.0f));
            const glm::vec3 p = c.root->LocalPosition();
            c.root->SetLocalPosition(
                {p.x + 0.01f * std::cos(time + c.phase), 0.0f, p.z + 0.01f * std::sin(time + c.phase)});
            c.root->SetLocalRotation(math::Euler(0.0f, time * 20.0f + c.phase * 57.0f, 0.0f));
        }
    }

    /// The part meshes of every build: the same shapes as the posed parts, sized in their vertices.
    void AddBuildMeshes(render::Renderer& renderer) const {
        for (int b = 0; b < builds; ++b)
            for (const PartShape& part : PARTS) {
                render::MeshData mesh = part.make();
                for (render::Vertex& v : mesh.vertices)
                    v.position = part.at + v.position * part.size;
                renderer.AddMesh(BuildMesh(b, part.name), mesh);
            }
    }

private:
    /// A part on `bone`, placed by its mesh pose as the zombie templates place theirs.
    static MeshRenderer& Part(Transform& bone, const char* mesh, const Color& color, const glm::vec3& at,
                              const glm::vec3& size) {
        auto& part = bone.Owner().AddComponent<MeshRenderer>(mesh, color);
        part.SetMeshPose(at, glm::vec3(0.0f), size);
        return part;
    }
    Transform& Bone(const char* name, Transform& parent, const glm::vec3& at) {
        Transform& bone = engine.CreateObject(name, &parent).GetTransform();
        bone.SetLocalPosition(at);
        return bone;
    }

private:
    struct PartShape {
        const char* name;
        render::MeshData (*make)();
        glm::vec3 at;
        glm::vec3 size;
    };
    static render::MeshData MakeCapsule() { return render::mesh::Capsule(); }
    static render::MeshData MakeSphere() { return render::mesh::Sphere(); }
    static constexpr PartShape PARTS[] = {
        {"Torso", MakeCapsule, {0.0f, 0.27f, 0.02f}, {0.46f, 0.3f, 0.3f}},
        {"Head", MakeSphere, {0.0f, 0.16f, 0.0f}, {0.32f, 0.32f, 0.32f}},
        {"Arm", MakeCapsule, {0.0f, -0.28f, 0.0f}, {0.13f, 0.28f, 0.13f}},
        {"Leg", MakeCapsule, {0.0f, -0.45f, 0.0f}, {0.17f, 0.45f, 0.17f}},
    };
    static std::string BuildMesh(int build, const char* part) {
        return "Build" + std::to_string(build) + part;
    }
    /// A part of the character `index`: its build's own mesh, or a posed built-in shape.
    MeshRenderer& Part(Transform& bone, int index, int part, const Color& color) {
        if (builds > 0)
            return bone.Owner().AddComponent<MeshRenderer>(BuildMesh(index % builds, PARTS[part].name),
                                                           color);
        return Part(bone, part == 1 ? "Sphere" : "Capsule", color, PARTS[part].at, PARTS[part].size);
    }

    void AddCharacter(const glm::vec3& at, const Color& color, float phase, int index) {
        GameObject& root = engine.CreateObject("Character");
        root.GetTransform().SetPosition(at);
        root.AddComponent<RenderBounds>();
        Transform& model = Bone("Model", root.GetTransform(), glm::vec3(0.0f));
        Transform& hips = Bone("Hips", model, {0.0f, 0.9f, 0.0f});
        Transform& torso = Bone("Torso", hips, {0.0f, 0.1f, 0.0f});
        Part(torso, index, 0, color).SetCastShadow(true);
        Transform& head = Bone("Head", torso, {0.0f, 0.55f, 0.04f});
        Part(head, index, 1, Color{0.62f, 0.72f, 0.55f, 1.0f});
        Transform* arms[2];
        for (int side = 0; side < 2; ++side) {
            arms[side] = &Bone(side ? "ArmR" : "ArmL", torso, {side ? 0.27f : -0.27f, 0.45f, 0.0f});
            Part(*arms[side], index, 2, color);
        }
        Transform* legs[2];
        for (int side = 0; side < 2; ++side) {
            legs[side] = &Bone(side ? "LegR" : "LegL", hips, {side ? 0.12f : -0.12f, 0.0f, 0.0f});
            const Color dark{color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, 1.0f};
            Part(*legs[side], index, 3, dark);
        }
        characters.push_back({&root.GetTransform(), arms[0], arms[1], legs[0], phase});
    }

public:
    [[nodiscard]] std::size_t Count() const { return characters.size(); }

private:
    Engine& engine;
    int builds;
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
    state.counters["perCharacter"] =
        benchmark::Counter(static_cast<double>(scene.Count()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PrepareFrameNullDevice(benchmark::State& state) {
    log::SetConsoleLevel(log::Level::Warning);
    Engine engine(1);
    CrowdScene scene(engine, static_cast<int>(state.range(0)));
    auto host = RenderHost::Headless(engine, WIDTH, HEIGHT);
    for (int i = 0; i < 90; ++i) // let the effects fill up
        engine.Frame(1.0f / 60.0f);
    RunFrames(state, engine, scene, *host, false);
}
BENCHMARK(BM_PrepareFrameNullDevice)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

/// The same crowd in fourteen builds of generated-style meshes (zombie kinds and the boss): more meshes
/// to batch by, no mesh poses to multiply.
void BM_PrepareFrameBuilds(benchmark::State& state) {
    log::SetConsoleLevel(log::Level::Warning);
    Engine engine(1);
    CrowdScene scene(engine, static_cast<int>(state.range(0)), 14);
    auto host = RenderHost::Headless(engine, WIDTH, HEIGHT);
    scene.AddBuildMeshes(host->GetRenderer());
    for (int i = 0; i < 90; ++i)
        engine.Frame(1.0f / 60.0f);
    RunFrames(state, engine, scene, *host, false);
}
BENCHMARK(BM_PrepareFrameBuilds)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

/// The crowd with a full set of damage numbers: every frame each of the forty gives way to a new one
/// over another figure, the way a stream of hits on a horde keeps them.
void BM_PrepareFrameDamageNumbers(benchmark::State& state) {
    log::SetConsoleLevel(log::Level::Warning);
    Engine engine(1);
    const int count = static_cast<int>(state.range(0));
    CrowdScene scene(engine, count);
    auto host = RenderHost::Headless(engine, WIDTH, HEIGHT);
    render::GlyphSheet sheet; // glyphs of a made-up texture: the null device draws none of them
    for (render::SheetGlyph& g : sheet.glyphs)
        g = {{0.0f, 0.0f, 0.01f, 0.01f}, {0.05f, 0.0f}, {0.5f, 0.7f}, 0.6f};
    sheet.texture = 1;
    sheet.ready = true;
    engine.Module<RenderModule>().SetGlyphSheet(sheet);
    auto& numbers = engine.CreateObject("Numbers").AddComponent<FloatingLabels>();
    for (int i = 0; i < 90; ++i)
        engine.Frame(1.0f / 60.0f);
    // Over the inner figures, which the camera sees: the hits are where the player looks.
    constexpr int ON_SCREEN = 300;
    int hit = 0;
    float time = 0.0f;
    for (auto _ : state) {
        state.PauseTiming();
        time += 1.0f / 60.0f;
        scene.Animate(time);
        for (int i = 0; i < numbers.capacity; ++i, ++hit) {
            const float angle = static_cast<float>(hit % ON_SCREEN) * 2.39996f;
            const float radius = 1.5f + 0.95f * std::sqrt(static_cast<float>(hit % ON_SCREEN));
            numbers.Show({radius * std::cos(angle), 1.6f, radius * std::sin(angle)},
                         std::to_string(10 + hit % 90), {1.0f, 1.0f, 1.0f, 1.0f});
        }
        state.ResumeTiming();
        engine.Frame(1.0f / 60.0f);
    }
    state.counters["quads2D"] = engine.Module<RenderModule>().Stats().quads2D;
    state.counters["perCharacter"] =
        benchmark::Counter(static_cast<double>(scene.Count()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PrepareFrameDamageNumbers)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_FrameOpenGl(benchmark::State& state) {
    log::SetConsoleLevel(log::Level::Warning);
    Engine engine(1);
    CrowdScene scene(engine, CHARACTERS);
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
    CrowdScene scene(engine, CHARACTERS);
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
