#pragma once
#include "platform/render/GlyphSheet.h"
#include "platform/render/ParticlePool.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/Roster.h"
#include "platform/render/WorldMatrices.h"
#include "platform/scene/Engine.h"

#include <string>
#include <unordered_set>

namespace wb {

class Camera;
class Light;
class MeshRenderer;
class ParticleEffect;
class RenderSettings;
class RenderBounds;
class Silhouette;
namespace render {
class Renderer;
}

/// Orders of the render module's hooks in Phase::Render. The interface draws its 2D layer between
/// the world and the flush (RENDER_ORDER_UI is a good spot).
inline constexpr int RENDER_ORDER_PARTICLES = -100; ///< effects emit and particles move
inline constexpr int RENDER_ORDER_WORLD = 0;        ///< every camera draws, lowest depth first
inline constexpr int RENDER_ORDER_UI = 500;
inline constexpr int RENDER_ORDER_FLUSH = 1000; ///< the 2D layer is sent to the device

/// The engine's step 6: each frame, collects the live renderers, lights and cameras and draws them
/// through the renderer it was given. Without one (headless) it draws nothing, yet particle effects
/// still run so that "is playing" tells the truth.
class RenderModule final : public EngineModule {
public:
    explicit RenderModule(Engine& engine);
    ~RenderModule() override;
    RenderModule(const RenderModule&) = delete;
    RenderModule& operator=(const RenderModule&) = delete;

    /// Draws through `renderer` from the next frame on (not owned; null stops drawing).
    void SetRenderer(render::Renderer* renderer);
    [[nodiscard]] render::Renderer* GetRenderer() const { return renderer; }

    /// Size of the drawable surface in pixels; cameras measure screen points in it. 1280 x 720 until set.
    void SetScreenSize(int width, int height);
    [[nodiscard]] int ScreenWidth() const { return screenWidth; }
    [[nodiscard]] int ScreenHeight() const { return screenHeight; }

    /// Light, ambient and fog used when no Light or RenderSettings component says otherwise.
    [[nodiscard]] render::SceneLighting& DefaultLighting() { return defaults; }
    /// Ground height under blob shadows.
    void SetShadowHeight(float y) { shadowHeight = y; }

    [[nodiscard]] render::ParticlePool& Particles() { return particles; }
    /// Glyphs of the text drawn in the world (`FloatingLabels`), handed over by whoever bakes the
    /// interface's font; empty until then.
    void SetGlyphSheet(const render::GlyphSheet& sheet) { glyphSheet = sheet; }
    [[nodiscard]] const render::GlyphSheet& GetGlyphSheet() const { return glyphSheet; }
    /// Figures of the last frame drawn.
    [[nodiscard]] const render::FrameStats& Stats() const { return stats; }

    /// An area of the screen (pixels, origin bottom-left) that the interface covers in the next drawing
    /// of the world; groups that hide under the interface stay out of it. Forgotten once the world is
    /// drawn, so the interface tells it again every frame.
    void CoverScreen(const render::PixelRect& area) { coveredAreas.push_back(area); }
    [[nodiscard]] const std::vector<render::PixelRect>& CoveredAreas() const { return coveredAreas; }

    /// Draws the world of every camera now (the hook at RENDER_ORDER_WORLD calls it).
    void DrawWorld();
    /// Moves every effect and particle by the frame time (the hook at RENDER_ORDER_PARTICLES calls it).
    void StepParticles(float dt);

    /// Whether a sphere may show this frame: false only when every camera's view misses it (true
    /// without a camera). Animations use it to leave unseen characters' bones alone.
    [[nodiscard]] bool MayBeSeen(const glm::vec3& centre, float radius);

    /// The renderers outside any `RenderBounds`.
    [[nodiscard]] const std::vector<MeshRenderer*>& Renderers() const { return renderers.Items(); }
    [[nodiscard]] const std::vector<Camera*>& Cameras() const { return cameras.Items(); }

private:
    friend class MeshRenderer;
    friend class Camera;
    friend class Light;
    friend class ParticleEffect;
    friend class RenderSettings;
    friend class RenderBounds;

    void DrawCameras();
    void CollectRenderers();
    [[nodiscard]] bool UnderInterface(const glm::vec3& centre, float radius) const;
    void CollectAll(const std::vector<MeshRenderer*>& list, render::MeshId disc, float opacity,
                    float flash = 0.0f);
    /// Queues the renderer, its blob shadow and, when `flash` > 0, its white overlay.
    void Collect(MeshRenderer& r, render::MeshId disc, float opacity, float flash);
    /// The renderer's mesh of that name; a name with a '/' is a mesh file below the assets
    /// ("meshes/hero/Head" reads "meshes/hero/Head.mesh"), loaded the first time it is asked for.
    render::MeshId ResolveMesh(const MeshRenderer& r);
    /// Marks `item` as silhouetted and adds its silhouette.
    void AddSilhouette(render::DrawItem& item, const Silhouette& silhouette);
    void AddParticles(const Camera& camera);
    render::SceneLighting CurrentLighting() const;
    void Flush();

    Engine& engine;
    render::Renderer* renderer = nullptr;
    int rendererGeneration = 0;
    int screenWidth = 1280;
    int screenHeight = 720;
    float shadowHeight = 0.0f;
    render::SceneLighting defaults;
    render::ParticlePool particles;
    render::GlyphSheet glyphSheet;
    render::RenderQueue queue;
    render::WorldMatrices worldMatrices;
    render::FrameStats stats;
    std::unordered_set<std::string> unloadableMeshes;
    render::Roster<MeshRenderer> renderers; ///< outside any group
    render::Roster<RenderBounds> groups;
    render::Roster<Camera> cameras;
    render::Roster<Light> lights;
    render::Roster<ParticleEffect> effects; ///< those emitting
    render::Roster<RenderSettings> settings;
    std::vector<Camera*> cameraOrder;
    /// The cameras' views as MayBeSeen found them in frame `viewsFrame`.
    std::vector<render::CameraView> views;
    std::vector<render::PixelRect> coveredAreas;
    long viewsFrame = -1;
    bool frameStarted = false;
    int hooks[3] = {0, 0, 0};
};

} // namespace wb
