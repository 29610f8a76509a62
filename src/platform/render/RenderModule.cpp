/*
 * Draws the scene in three steps of the render phase: particles move, the world is drawn, and the
 * flush ends the frame after the 2D layer had its turn in between. Drawing fills one queue: the
 * renderers go in once per frame, then each camera in turn adds the particles turned towards it
 * and draws. Components are held in rosters, and the renderer is borrowed. Mesh ids are cached on
 * the mesh renderers and hold for one renderer generation, so a change of renderer makes them
 * resolve again.
 */
#include "platform/render/RenderModule.h"

#include "platform/core/Log.h"
#include "platform/core/MathUtil.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorConvert.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFile.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderBounds.h"
#include "platform/render/Renderer.h"
#include "platform/render/Silhouette.h"
#include "platform/resources/Resources.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace wb {

namespace {
constexpr float SHADOW_LIFT = 0.02f;  // above the ground, below anything standing on it
constexpr float SHADOW_SPREAD = 1.7f; // wider than the body, so it shows around it from above at a slant
constexpr float DEFAULT_SHADOW_OPACITY = 0.45f;

// Length of the longest of the three axis columns. Squared lengths are compared, so one root is
// enough: a matrix that scales by 1, 2 and 3 gives 3. Without shear, a sphere grown by this still
// holds the scaled mesh.
float MaxAxisScale(const glm::mat4& m) {
    const float s =
        std::max({glm::dot(glm::vec3(m[0]), glm::vec3(m[0])), glm::dot(glm::vec3(m[1]), glm::vec3(m[1])),
                  glm::dot(glm::vec3(m[2]), glm::vec3(m[2]))});
    return std::sqrt(s);
}
} // namespace

// The hooks capture `this`, so the destructor has to remove them before the module goes.
RenderModule::RenderModule(Engine& e) : engine(e) {
    hooks[0] = engine.AddHook(Phase::Render, RENDER_ORDER_PARTICLES,
                              [this] { StepParticles(engine.Clock().deltaTime); });
    hooks[1] = engine.AddHook(Phase::Render, RENDER_ORDER_WORLD, [this] { DrawWorld(); });
    hooks[2] = engine.AddHook(Phase::Render, RENDER_ORDER_FLUSH, [this] { Flush(); });
}

RenderModule::~RenderModule() {
    for (int id : hooks)
        engine.RemoveHook(id);
}

void RenderModule::SetRenderer(render::Renderer* r) {
    // The new generation makes Collect look up each mesh again, and paths that failed before get
    // another try. Resetting `frameStarted` keeps Flush from ending a frame on a renderer that
    // never began it.
    renderer = r;
    ++rendererGeneration; // mesh ids belong to one renderer
    unloadableMeshes.clear();
    frameStarted = false;
}

void RenderModule::SetScreenSize(int width, int height) {
    // At least one pixel each way, so that a size of 0 x 0 never yields a division by zero in an
    // aspect ratio.
    screenWidth = std::max(width, 1);
    screenHeight = std::max(height, 1);
}

void RenderModule::StepParticles(float dt) {
    // Before the effects emit, so a particle born in this step is not aged by the same update.
    particles.Update(dt);
    // Backwards, so an effect that stops and leaves the list hands its place to one already moved.
    const auto& emitting = effects.Items();
    for (std::size_t i = emitting.size(); i-- > 0;)
        emitting[i]->Tick(dt);
}

render::SceneLighting RenderModule::CurrentLighting() const {
    render::SceneLighting l = defaults;
    // The first entry of each roster wins and the others are ignored. Settings and light are
    // overridden apart: a scene with a Light but no RenderSettings keeps the default ambient and
    // fog.
    if (!settings.Items().empty()) {
        const RenderSettings& s = *settings.Items().front();
        l.ambientSky = render::Rgb(s.ambientSky);
        l.ambientGround = render::Rgb(s.ambientGround);
        l.fogColor = render::Rgb(s.fogColor);
        l.fogStart = s.fogStart;
        l.fogEnd = s.fogEnd;
    }
    if (!lights.Items().empty()) {
        const Light& light = *lights.Items().front();
        l.lightDirection = light.GetTransform().Forward();
        l.lightColor = render::Rgb(light.color) * light.intensity;
    }
    return l;
}

// Needs a renderer, which DrawCameras has checked. Loose renderers are queued unconditionally here
// and culled per view later; grouped ones are first tested as a whole.
void RenderModule::CollectRenderers() {
    queue.Clear();
    worldMatrices.NextFrame();
    const float opacity =
        settings.Items().empty() ? DEFAULT_SHADOW_OPACITY : settings.Items().front()->shadowOpacity;
    const render::MeshId disc = renderer->FindMesh("Disc");
    CollectAll(renderers.Items(), disc, opacity);
    for (RenderBounds* group : groups.Items()) {
        // A position and a scale are cheaper than the matrix an unseen group never needs.
        const Transform& t = group->GetTransform();
        // A mirrored object has a negative scale, which must not shrink the sphere: radius 3 at
        // scale (-2, 1, 1) becomes 6.
        const glm::vec3 scale = glm::abs(t.LossyScale());
        const float radius = group->radius * std::max({scale.x, scale.y, scale.z});
        // The order of the tests matters: UnderInterface reads the views that MayBeSeen refreshes.
        if (group->members.Items().empty() || !MayBeSeen(t.Position(), radius) ||
            (group->hideUnderInterface && UnderInterface(t.Position(), radius)))
            continue;
        CollectAll(group->members.Items(), disc, opacity, group->flash);
    }
}

void RenderModule::CollectAll(const std::vector<MeshRenderer*>& list, render::MeshId disc, float opacity,
                              float flash) {
    // Renderers and their transforms sit apart on the heap: asking for them a few ahead lets the
    // loads overlap with the work on the current one.
    constexpr std::size_t AHEAD = 4;
    // The object is asked for four ahead and its transform two ahead, because reaching the
    // transform reads the object itself, which should have arrived by then. At k = 0 that is
    // list[4] and the transform of list[2].
    for (std::size_t k = 0; k < list.size(); ++k) {
        if (k + AHEAD < list.size())
            __builtin_prefetch(list[k + AHEAD]);
        if (k + AHEAD / 2 < list.size())
            __builtin_prefetch(&list[k + AHEAD / 2]->GetTransform().LocalRotation());
        Collect(*list[k], disc, opacity, flash);
    }
}

render::MeshId RenderModule::ResolveMesh(const MeshRenderer& r) {
    const render::MeshId known = renderer->FindMesh(r.mesh);
    if (known != render::NO_MESH)
        return known;
    // A plain name can only be a mesh the renderer already has, so no file is tried.
    if (r.mesh.find('/') == std::string::npos) {
        log::Warning("MeshRenderer on {0}: there is no mesh named {1}", r.Owner().Name(), r.mesh);
        return render::NO_MESH;
    }
    // A path names a mesh file below the assets; one that failed is not read again for every figure.
    if (unloadableMeshes.contains(r.mesh))
        return render::NO_MESH;
    std::string error;
    render::MeshData data;
    const Resources* resources = engine.FindModule<Resources>();
    const auto file = resources ? resources->Assets().Resolve(r.mesh + ".mesh") : std::nullopt;
    if (!file)
        error = "the mesh path \"" + r.mesh + "\" is not a path inside the assets folder";
    else if (render::LoadMeshFile(*file, data, error)) {
        // Added under its path, the same string FindMesh is asked for at the top.
        if (const render::MeshId id = renderer->AddMesh(r.mesh, data); id != render::NO_MESH)
            return id;
        error = "the device refused mesh " + r.mesh;
    }
    log::Warning("MeshRenderer on {0}: {1}", r.Owner().Name(), error);
    unloadableMeshes.insert(r.mesh);
    return render::NO_MESH;
}

void RenderModule::Collect(MeshRenderer& r, render::MeshId disc, float opacity, float flash) {
    // Names are looked up only when the generation differs. A failure is cached as well, so a
    // missing mesh is not searched for and logged again each frame.
    if (r.resolvedGeneration != rendererGeneration) {
        r.meshId = ResolveMesh(r);
        r.resolvedGeneration = rendererGeneration;
    }
    if (r.meshId == render::NO_MESH)
        return;
    const render::MeshInfo& info = renderer->Info(r.meshId);
    render::DrawItem item;
    item.model = worldMatrices.Of(r.GetTransform());
    if (r.posed)
        item.model = item.model * r.meshMatrix;
    // The culling sphere sits at the model's origin and grows by the largest axis scale, so uneven
    // scaling stays inside it.
    item.centre = glm::vec3(item.model[3]);
    item.radius = info.radius * MaxAxisScale(item.model);
    item.color = render::ToRender(r.color);
    item.mesh = r.meshId;
    item.shading = r.shading;
    // A see-through colour turns an opaque renderer to alpha blending: an alpha of 0.5 does,
    // 0.9995 does not. A figure that fades therefore also loses its silhouette, since the test
    // below looks at the blend chosen here.
    item.blend = r.blend == render::Blend::Opaque && r.color.a < 0.999f ? render::Blend::Alpha : r.blend;
    // The mask keeps the shift within 32 bits, beyond which it is undefined; layer 33 shares the
    // bit of layer 1.
    item.layerBit = 1u << (static_cast<unsigned>(r.layer) & 31u);
    // Must come before the item is queued, as it sets the mark that decides the item's drawing
    // stage.
    if (r.silhouette && item.blend == render::Blend::Opaque)
        AddSilhouette(item, *r.silhouette);
    queue.Add(item);
    if (flash > 0.0f) {
        // The same surface again, light added on top: it whitens whatever colours the mesh has.
        render::DrawItem overlay = item;
        overlay.color = {1.0f, 1.0f, 1.0f, std::min(flash, 1.0f)};
        overlay.shading = render::Shading::Unlit;
        overlay.blend = render::Blend::Additive;
        queue.Add(overlay);
    }

    if (r.castShadow && opacity > 0.0f) {
        // Only the X and Z axes count, so a taller figure gets no wider shadow. With a footprint
        // of 0.5 and a scale of 2 the diameter is 2 * 0.5 * 2 * 1.7 = 3.4. A `shadowSize` above 0
        // replaces this as it stands, without the scale.
        const float across =
            std::sqrt(std::max(glm::dot(glm::vec3(item.model[0]), glm::vec3(item.model[0])),
                               glm::dot(glm::vec3(item.model[2]), glm::vec3(item.model[2]))));
        const float diameter =
            r.shadowSize > 0.0f ? r.shadowSize : 2.0f * info.footprint * across * SHADOW_SPREAD;
        render::DrawItem shadow;
        // Takes the height from the ground, not from the item, so the shadow stays down when the
        // figure rises.
        shadow.model =
            glm::translate(glm::mat4(1.0f), {item.centre.x, shadowHeight + SHADOW_LIFT, item.centre.z});
        shadow.model = glm::scale(shadow.model, {diameter, 1.0f, diameter});
        shadow.centre = glm::vec3(shadow.model[3]);
        shadow.radius = diameter * 0.5f;
        shadow.color = {0.0f, 0.0f, 0.0f, opacity};
        shadow.mesh = disc;
        shadow.shading = render::Shading::SoftDisc;
        shadow.blend = render::Blend::Alpha;
        // Same layer as its caster, so a camera that masks out the one leaves out the other.
        shadow.layerBit = item.layerBit;
        queue.Add(shadow);
    }
}

void RenderModule::AddSilhouette(render::DrawItem& item, const Silhouette& silhouette) {
    item.silhouetted = true;
    // The copy shares matrix, mesh and layer with the figure, so the outline fits it exactly. Only
    // the copy is queued here; the caller queues `item`.
    render::DrawItem covered = item;
    covered.silhouetted = false;
    covered.color = render::ToRender(silhouette.color);
    covered.shading = render::Shading::Flat;
    covered.blend = render::Blend::Behind;
    queue.Add(covered);
}

// Runs once per camera, because the matrix of a facing particle is built from that camera's axes.
void RenderModule::AddParticles(const Camera& camera) {
    if (particles.Count() == 0)
        return;
    const render::MeshId quad = renderer->FindMesh("Quad");
    const glm::quat rot = camera.GetTransform().Rotation();
    const glm::vec3 right = rot * math::RIGHT;
    const glm::vec3 up = rot * math::UP;
    const glm::vec3 forward = rot * math::FORWARD;
    for (const render::Particle& p : particles.Particles()) {
        const float s = p.Size();
        render::DrawItem item;
        // The columns say where the quad's own axes go. A flat one has its X along world X, its Y
        // along world Z and its normal up; the others take the camera's right, up and forward.
        item.model = p.flat ? glm::mat4(glm::vec4(s, 0.0f, 0.0f, 0.0f), glm::vec4(0.0f, 0.0f, s, 0.0f),
                                        glm::vec4(0.0f, 1.0f, 0.0f, 0.0f), glm::vec4(p.position, 1.0f))
                            : glm::mat4(glm::vec4(right * s, 0.0f), glm::vec4(up * s, 0.0f),
                                        glm::vec4(forward, 0.0f), glm::vec4(p.position, 1.0f));
        item.centre = p.position;
        item.radius = s;
        item.color = p.CurrentColor();
        item.mesh = quad;
        item.shading = render::Shading::SoftDisc;
        item.blend = p.additive ? render::Blend::Additive : render::Blend::Alpha;
        queue.Add(item);
    }
}

void RenderModule::DrawWorld() {
    DrawCameras();
    // Cleared even when there is no renderer, so the list cannot grow from frame to frame.
    coveredAreas.clear();
}

bool RenderModule::UnderInterface(const glm::vec3& centre, float radius) const {
    if (coveredAreas.empty())
        return false;
    // MayBeSeen has just brought the views up to date.
    for (const render::CameraView& view : views) {
        const glm::vec3 at = view.WorldToScreen(centre);
        // The centre is not in front of this camera, so its screen point means nothing.
        if (at.z <= 0.0f)
            continue;
        const glm::mat4& v = view.View();
        // The second row of the view matrix is the camera's up axis in world space. Projecting a
        // point one radius along it gives the radius in pixels: a centre at (400, 300) and a top
        // at (400, 340) make r = 40.
        const glm::vec3 up(v[0][1], v[1][1], v[2][1]);
        const float r = glm::length(glm::vec2(view.WorldToScreen(centre + radius * up)) - glm::vec2(at));
        // Compares the square round the circle with the area. For an area from x = 0 to 100, a
        // centre at 130 with r = 40 reaches 90 and overlaps in x. An overlap in one view hides the
        // group from all cameras.
        for (const render::PixelRect& a : coveredAreas)
            if (at.x + r > static_cast<float>(a.x) && at.x - r < static_cast<float>(a.x + a.width) &&
                at.y + r > static_cast<float>(a.y) && at.y - r < static_cast<float>(a.y + a.height))
                return true;
    }
    return false;
}

void RenderModule::DrawCameras() {
    if (!renderer)
        return;
    renderer->BeginFrame(screenWidth, screenHeight);
    frameStarted = true;
    CollectRenderers();
    // Marks where the shared items end and one camera's particles begin.
    const std::size_t worldItems = queue.Size();
    const render::SceneLighting lighting = CurrentLighting();

    // Few cameras: an insertion sort keeps equal depths in order and, unlike stable_sort, allocates nothing.
    cameraOrder = cameras.Items();
    for (std::size_t i = 1; i < cameraOrder.size(); ++i)
        for (std::size_t j = i; j > 0 && cameraOrder[j]->Depth() < cameraOrder[j - 1]->Depth(); --j)
            std::swap(cameraOrder[j], cameraOrder[j - 1]);
    if (cameraOrder.empty()) {
        // Nothing looks at the world: show the sky rather than whatever the surface held.
        render::RenderQueue nothing;
        renderer->DrawView(render::CameraView({}, {1, 0, 0, 0}, {}, {0, 0, screenWidth, screenHeight}), {},
                           lighting, nothing);
        return;
    }
    for (Camera* camera : cameraOrder) {
        // Drops the previous camera's particles, which were turned towards that camera, and keeps
        // the shared items.
        queue.Truncate(worldItems);
        AddParticles(*camera);
        render::ViewClear clear;
        // Nothing clears neither colour nor depth, so the camera draws over the earlier ones; a
        // mode other than these two clears depth alone.
        clear.color = camera->GetClearMode() == ClearMode::SolidColor;
        clear.depth = camera->GetClearMode() != ClearMode::Nothing;
        clear.background = render::ToRender(camera->BackgroundColor());
        renderer->DrawView(camera->View(), clear, lighting, queue, camera->CullingMask());
    }
}

bool RenderModule::MayBeSeen(const glm::vec3& centre, float radius) {
    // The first call in a frame gathers the views and later calls reuse them. A camera that moves
    // after that is still judged by its earlier view until the next frame, though DrawCameras
    // draws with its current one.
    if (viewsFrame != engine.Clock().frameCount) {
        viewsFrame = engine.Clock().frameCount;
        views.clear();
        for (const Camera* camera : cameras.Items())
            views.push_back(camera->View());
    }
    if (views.empty())
        return true;
    return std::any_of(views.begin(), views.end(),
                       [&](const render::CameraView& view) { return view.SphereVisible(centre, radius); });
}

void RenderModule::Flush() {
    // There is nothing to end when headless, or when the renderer was changed after the world was
    // drawn.
    if (!renderer || !frameStarted)
        return;
    renderer->EndFrame();
    // Copied after EndFrame, so the figures can take in the 2D layer too.
    stats = renderer->Stats();
    frameStarted = false;
}

} // namespace wb
