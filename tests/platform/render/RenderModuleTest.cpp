/*
 * Checks what the render module sends to the device for scenes built from game objects: cameras,
 * mesh renderers, lights, blob shadows, bounds, silhouettes and mesh files. The tests place
 * objects, step the engine and then read the recorded views, draws and instances, or the module's
 * own statistics. Changes made between steps show up in the next recorded frame. The device's view
 * list grows over frames, so tests that read views again reset it first, while draws and instances
 * start anew with each view.
 */
#include "RenderSceneFixture.h"

#include "platform/render/MeshFile.h"
#include "platform/render/Silhouette.h"
#include "platform/resources/Resources.h"

#include <glm/gtc/epsilon.hpp>

#include <filesystem>
#include <fstream>

namespace wb {
namespace {

using test::RenderSceneFixture;

// Compares channel by channel with a small tolerance; also used for the columns of a matrix.
bool Near(const glm::vec4& a, const glm::vec4& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-5f));
}

class RenderModuleTest : public RenderSceneFixture {};

TEST_F(RenderModuleTest, AMarkerColourSetByCodeIsDrawnFromTheNextFrameOn) {
    TopDownCamera();
    GameObject& marker = engine.CreateObject("Marker");
    auto& r = marker.AddComponent<MeshRenderer>("Disc", Color{0.2f, 0.8f, 1.0f, 1.0f});
    Step();
    ASSERT_EQ(device->InstancesOf(Mesh("Disc")).size(), 1u);
    EXPECT_TRUE(Near(device->InstancesOf(Mesh("Disc"))[0].color, {0.2f, 0.8f, 1.0f, 1.0f}));

    const Color red{1.0f, 0.0f, 0.0f, 1.0f};
    r.SetColor(red);
    EXPECT_EQ(r.GetColor(), red);
    // No reset is needed here, since the device drops the old draws and instances when the view
    // begins.
    Step();
    EXPECT_TRUE(Near(device->InstancesOf(Mesh("Disc"))[0].color, {1.0f, 0.0f, 0.0f, 1.0f}));

    // Hidden objects are not drawn; shown again they are.
    marker.SetActive(false);
    // The camera still draws its view, so an empty list means the marker was left out and not that
    // the frame was skipped.
    Step();
    EXPECT_TRUE(device->InstancesOf(Mesh("Disc")).empty());
    marker.SetActive(true);
    Step();
    EXPECT_EQ(device->InstancesOf(Mesh("Disc")).size(), 1u);
}

TEST_F(RenderModuleTest, TwoThousandCharactersAndFiveHundredParticlesCostAHandfulOfDrawCalls) {
    TopDownCamera(40.0f);
    // Fills 40 rows of 50 figures, x from -25 to 24 and z from -20 to 19, within the camera's half
    // height of 40, so that none are culled.
    for (int i = 0; i < 2000; ++i)
        Figure({static_cast<float>(i % 50) - 25.0f, 0.0f, static_cast<float>(i / 50) - 20.0f});
    ParticleEffect& sparks = Effect({0, 1, 0});
    sparks.burstCount = 500;
    sparks.lifetime = {5.0f, 5.0f};
    Step();
    // capsules, spheres, shadow discs, particle quads
    EXPECT_EQ(Module().Stats().drawCalls, 4);
    // Each figure gives a capsule, a sphere and a shadow disc: 6000 instances, and 500 particles
    // on top. The number of draw calls follows the kinds of mesh and not the number of objects.
    EXPECT_EQ(Module().Stats().instances, 2000 * 3 + 500);
    EXPECT_EQ(device->InstancesOf(Mesh("Quad")).size(), 500u);
}

TEST_F(RenderModuleTest, ABlobShadowLiesOnTheGroundUnderItsCaster) {
    TopDownCamera();
    GameObject& f = Figure({3.0f, 0.0f, -2.0f});
    f.GetTransform().SetPosition({3.0f, 4.0f, -2.0f}); // jumping: the shadow stays on the ground
    Step();
    const auto shadows = device->InstancesOf(Mesh("Disc"));
    ASSERT_EQ(shadows.size(), 1u);
    const glm::vec3 at(shadows[0].model[3]);
    EXPECT_NEAR(at.x, 3.0f, 1e-5f);
    EXPECT_NEAR(at.z, -2.0f, 1e-5f);
    // The shadow stays just above the ground although its caster is at a height of 4.
    EXPECT_NEAR(at.y, 0.02f, 1e-5f);
    // The first column's x is the width of the unturned disc.
    EXPECT_GT(shadows[0].model[0].x, 1.0f) << "wider than the capsule's diameter of 1";
    EXPECT_LT(shadows[0].color.a, 1.0f);
    EXPECT_EQ(shadows[0].color.r, 0.0f);
}

TEST_F(RenderModuleTest, TheLightsColourAndDirectionReachTheShadingAndFollowChanges) {
    TopDownCamera();
    GameObject& o = engine.CreateObject("Sun");
    o.GetTransform().SetRotation(math::Euler(90.0f, 0.0f, 0.0f)); // shining straight down
    Light& light = o.AddComponent<Light>();
    light.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    light.SetIntensity(0.5f);
    Step();
    ASSERT_EQ(device->views.size(), 1u);
    // The intensity is multiplied into the colour before it reaches the device: 1.0 * 0.5 here,
    // and 0.8 * 0.5 = 0.4 for the red below.
    EXPECT_NEAR(device->views[0].lighting.lightColor.r, 0.5f, 1e-6f);
    EXPECT_NEAR(device->views[0].lighting.lightDirection.y, -1.0f, 1e-5f);

    // The boss siren turns it red, then back.
    const Color before = light.GetColor();
    light.SetColor({0.8f, 0.0f, 0.0f, 1.0f});
    // Views are gathered over frames; without the reset, views[0] would still be the one with the
    // old light.
    device->Reset();
    Step();
    EXPECT_NEAR(device->views[0].lighting.lightColor.r, 0.4f, 1e-6f);
    EXPECT_EQ(device->views[0].lighting.lightColor.g, 0.0f);
    light.SetColor(before);
    device->Reset();
    Step();
    EXPECT_NEAR(device->views[0].lighting.lightColor.g, 0.5f, 1e-6f);
}

TEST_F(RenderModuleTest, CamerasDrawInDepthOrderEachWithItsClearModeAndLayers) {
    // Created first but given the higher depth, so drawing in order of creation would put the
    // views the wrong way round.
    Camera& ui = TopDownCamera();
    ui.SetDepth(1.0f);
    ui.SetClearMode(ClearMode::Nothing);
    // The mask has one bit for each layer; with bit 5 alone set, the box on its default layer is
    // not drawn by this camera.
    ui.SetCullingMask(1u << 5);
    Camera& world = TopDownCamera();
    world.SetBackgroundColor({0.1f, 0.2f, 0.9f, 1.0f});
    engine.CreateObject("Box").AddComponent<MeshRenderer>("Box");
    GameObject& badge = engine.CreateObject("Badge");
    badge.AddComponent<MeshRenderer>("Quad").SetLayer(5);

    Step();
    ASSERT_EQ(device->views.size(), 2u);
    EXPECT_TRUE(device->views[0].clear.color);
    EXPECT_TRUE(Near(device->views[0].clear.background, {0.1f, 0.2f, 0.9f, 1.0f}));
    EXPECT_FALSE(device->views[1].clear.color);
    EXPECT_FALSE(device->views[1].clear.depth);
    // The last view is the interface camera's: only the quad on layer 5.
    ASSERT_EQ(device->draws.size(), 1u);
    EXPECT_EQ(device->draws[0].mesh, Mesh("Quad"));

    ui.SetClearMode(ClearMode::SolidColor);
    device->Reset();
    Step();
    EXPECT_TRUE(device->views[1].clear.color);
}

TEST_F(RenderModuleTest, CameraConvertsWorldAndScreenPointsOnTheCurrentScreen) {
    Camera& c = TopDownCamera(10.0f);
    const glm::vec3 origin = c.WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(origin.x, 400.0f, 1e-3f);
    EXPECT_NEAR(origin.y, 300.0f, 1e-3f);
    EXPECT_NEAR(origin.z, 30.0f, 1e-4f);
    EXPECT_NEAR(c.WorldToScreenPoint({0, 0, 10}).y, 600.0f, 1e-3f) << "orthographic size is half the height";

    // The camera follows the new size without a step: the middle moves to (500, 250), the pixel
    // used for the ground hit below.
    Module().SetScreenSize(1000, 500);
    EXPECT_NEAR(c.WorldToScreenPoint({0, 0, 0}).x, 500.0f, 1e-3f);
    const glm::vec3 p{3.5f, 0.0f, -4.0f};
    const glm::vec3 back = c.ScreenToWorldPoint(c.WorldToScreenPoint(p));
    EXPECT_NEAR(back.x, p.x, 1e-3f);
    EXPECT_NEAR(back.z, p.z, 1e-3f);
    glm::vec3 hit;
    ASSERT_TRUE(c.ScreenToGround({500.0f, 250.0f}, 0.0f, hit));
    EXPECT_NEAR(glm::length(hit), 0.0f, 1e-3f);
}

TEST_F(RenderModuleTest, MainCameraIsTheTaggedOneElseTheLowestDepth) {
    EXPECT_EQ(Camera::Main(engine), nullptr);
    Camera& a = TopDownCamera();
    a.SetDepth(2.0f);
    Camera& b = TopDownCamera();
    b.SetDepth(-1.0f);
    // Neither camera is tagged yet, so the depth decides: -1 comes before 2.
    EXPECT_EQ(Camera::Main(engine), &b);
    a.Owner().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(engine), &a);
    // An inactive object's tag does not count, and the choice falls back to the depth.
    a.Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(engine), &b);
}

TEST_F(RenderModuleTest, AnUnknownMeshIsReportedOnceAndDrawsNothing) {
    TopDownCamera();
    engine.CreateObject("Odd").AddComponent<MeshRenderer>("Teapot");
    test::LogRecorder log;
    // Three frames look for the same missing mesh, yet the warning must come once.
    Step(3);
    EXPECT_EQ(log.Count(log::Level::Warning, "MeshRenderer on Odd: there is no mesh named Teapot"), 1);
    EXPECT_EQ(Module().Stats().drawCalls, 0);
}

TEST(RenderModuleHeadless, WithoutARendererNothingIsDrawnAndEffectsStillRunOut) {
    Engine engine{3};
    GameObject& o = engine.CreateObject("Flash");
    auto& flash = o.AddComponent<ParticleEffect>();
    // Lets the particles die after 0.1 s. The 71 frames that follow, about 1.18 s, outlast them
    // and the effect's default emission time.
    flash.lifetime = {0.1f, 0.1f};
    engine.Frame(1.0f / 60.0f);
    EXPECT_TRUE(flash.IsPlaying());
    for (int i = 0; i < 70; ++i)
        engine.Frame(1.0f / 60.0f);
    EXPECT_FALSE(flash.IsPlaying());
    EXPECT_EQ(engine.Module<RenderModule>().Stats().drawCalls, 0);
}

TEST_F(RenderModuleTest, AMeshPoseLaysThePartInsideItsObjectAsAChildObjectWould) {
    TopDownCamera();
    GameObject& bone = engine.CreateObject("Arm");
    bone.GetTransform().SetPosition({2.0f, 1.0f, -1.0f});
    bone.GetTransform().SetRotation(math::Euler(0.0f, 90.0f, 0.0f));
    bone.GetTransform().SetLocalScale(glm::vec3(2.0f));
    // The pose counts in the object's space. Its offset (0, -0.3, 0.5) is scaled by 2 to (0, -0.6,
    // 1), turned to (1, -0.6, 0) and moved to (3, 0.4, -1).
    bone.AddComponent<MeshRenderer>("Capsule").SetMeshPose({0.0f, -0.3f, 0.5f}, {30.0f, 0.0f, 0.0f},
                                                           {0.2f, 0.3f, 0.2f});
    // The same pose built as a child object, whose matrix serves as the expected result.
    GameObject& child = engine.CreateObject("Mesh", &bone.GetTransform());
    child.GetTransform().SetLocalPosition({0.0f, -0.3f, 0.5f});
    child.GetTransform().SetLocalRotation(math::Euler(30.0f, 0.0f, 0.0f));
    child.GetTransform().SetLocalScale({0.2f, 0.3f, 0.2f});
    child.AddComponent<MeshRenderer>("Capsule");
    Step();
    const auto parts = device->InstancesOf(Mesh("Capsule"));
    ASSERT_EQ(parts.size(), 2u);
    // The two instances should be equal, so it does not matter which of them was recorded first.
    for (int column = 0; column < 4; ++column)
        EXPECT_TRUE(Near(parts[0].model[column], parts[1].model[column])) << "column " << column;
}

TEST_F(RenderModuleTest, BoundsCullTheirRenderersAsOneAndHandThemBackWhenRemoved) {
    TopDownCamera(); // sees x and z within ±20 or so
    GameObject& near = Figure({0.0f, 0.0f, 0.0f});
    auto& nearBounds = near.AddComponent<RenderBounds>();
    // Bounds added after the renderers take the ones enabled later: rebuild the figure's parts under it.
    near.SetActive(false);
    near.SetActive(true);
    GameObject& far = engine.CreateObject("Far");
    far.AddComponent<RenderBounds>().radius = 2.0f;
    // Switched off while the figure is put under it, so that its renderers are enabled again after
    // the bounds exist and are taken by them.
    far.SetActive(false);
    GameObject& body = Figure({0.0f, 0.0f, 0.0f});
    body.GetTransform().SetParent(&far.GetTransform(), false);
    // Moving the parent carries the figure along, far outside the view.
    far.GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
    far.SetActive(true);
    Step();
    EXPECT_EQ(device->InstancesOf(Mesh("Sphere")).size(), 1u) << "the far figure is not looked at";

    far.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    Step();
    EXPECT_EQ(device->InstancesOf(Mesh("Sphere")).size(), 2u) << "in view, its parts are drawn";

    // One set of bounds is destroyed and the other disabled: both ways must return the renderers
    // to being culled one by one. `nearBounds` must not be used after this.
    engine.Destroy(nearBounds);
    far.GetComponent<RenderBounds>()->SetEnabled(false);
    far.GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
    Step();
    EXPECT_EQ(device->InstancesOf(Mesh("Sphere")).size(), 1u)
        << "without bounds each part is culled on its own: the near one stays";
    EXPECT_EQ(device->InstancesOf(Mesh("Capsule")).size(), 1u);
}

TEST_F(RenderModuleTest, AMeshPathIsReadFromTheAssetsOnceAndABrokenFileIsNamedOnce) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "wb_render_mesh_assets";
    std::filesystem::create_directories(root / "meshes");
    render::MeshData triangle;
    triangle.vertices = {{{0, 0, 0}, {0, 1, 0}, {}}, {{1, 0, 0}, {0, 1, 0}, {}}, {{0, 0, 1}, {0, 1, 0}, {}}};
    triangle.indices = {0, 1, 2};
    const std::vector<std::byte> bytes = render::WriteMesh(triangle);
    // Binary mode keeps the bytes unchanged on platforms that translate line ends. The temporary
    // stream closes at the end of the statement, so the file is complete before the module reads
    // it.
    std::ofstream(root / "meshes/Good.mesh", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::ofstream(root / "meshes/Bad.mesh") << "junk";
    // The asset root has to be set before the first step looks for the meshes. Names are given
    // relative to it and without the .mesh ending.
    engine.Module<Resources>().SetAssets(AssetFolder(root));

    TopDownCamera();
    test::LogRecorder log;
    // Three renderers for each name over two frames: the good mesh must be shared by three
    // instances, and the broken file may be reported once in all these lookups.
    for (int i = 0; i < 3; ++i) {
        engine.CreateObject("Good").AddComponent<MeshRenderer>("meshes/Good");
        engine.CreateObject("Bad").AddComponent<MeshRenderer>("meshes/Bad");
    }
    Step(2);
    EXPECT_EQ(device->InstancesOf(Mesh("meshes/Good")).size(), 3u);
    EXPECT_EQ(Mesh("meshes/Bad"), render::NO_MESH);
    // An assertion that stops the test, because the next check reads the first line of the log.
    ASSERT_EQ(log.Count(log::Level::Warning), 1);
    EXPECT_NE(log.Lines()[0].text.find("meshes/Bad.mesh: not a mesh file"), std::string::npos)
        << log.Lines()[0].text;
    std::filesystem::remove_all(root);
}

TEST_F(RenderModuleTest, BoundsThatHideUnderTheInterfaceStayOutWhereItCoversTheScreenForThatFrame) {
    TopDownCamera(); // 15 pixels a unit; world (0, 0, 0) at the middle of the 800 x 600 screen
    auto bar = [&](const glm::vec3& at, bool hides) {
        GameObject& root = engine.CreateObject("Bar");
        root.GetTransform().SetPosition(at);
        auto& bounds = root.AddComponent<RenderBounds>();
        bounds.radius = 0.5f;
        bounds.hideUnderInterface = hides;
        // The box is added after the bounds on its parent, so that they take it when it is
        // enabled.
        engine.CreateObject("Box", &root.GetTransform()).AddComponent<MeshRenderer>("Box");
    };
    bar({0.0f, 0.0f, 10.0f}, true);  // at pixel y 450, under the top band
    bar({0.0f, 0.0f, 9.4f}, true);   // at y 441, its 7.5 pixel radius reaching into the band
    bar({0.0f, 0.0f, -10.0f}, true); // at y 150, clear of it
    bar({0.0f, 0.0f, 10.0f}, false); // under the band, but not one that hides
    // Spans the full width and y from 445 to 600. The second bar's centre at 441 is outside it,
    // but 441 + 7.5 = 448.5 reaches in, so it is hidden as well.
    const render::PixelRect topBand{0, 445, 800, 155};

    // Must be called before each frame it is meant for; the step uses the rectangle up, as the
    // second step below shows.
    Module().CoverScreen(topBand);
    Step();
    EXPECT_EQ(device->InstancesOf(Mesh("Box")).size(), 2u) << "the two under the band are left out";

    // All four bars are within the view itself, so it is the cover alone that hid two of them.
    Step();
    EXPECT_EQ(device->InstancesOf(Mesh("Box")).size(), 4u)
        << "a frame that is not told of the band shows all";
}

TEST_F(RenderModuleTest, ASilhouetteDrawsAfterTheOthersOpaquePartsAndBeforeItsOwnAndGoesWithIt) {
    TopDownCamera();
    // This figure has no silhouette, so its opaque parts must come first, as the cover the hero
    // can be hidden behind.
    Figure({5.0f, 0.0f, 0.0f}); // a zombie: capsule, head, shadow
    GameObject& hero = Figure({0.0f, 0.0f, 0.0f});
    auto& silhouette = hero.AddComponent<Silhouette>();
    silhouette.color = {0.0f, 1.0f, 1.0f, 1.0f};
    // Parts enabled after it take it too: the gun.
    engine.CreateObject("Gun", &hero.GetTransform()).AddComponent<MeshRenderer>("Cylinder");
    Step();
    using render::Blend;
    // The blend modes in the order of the draw calls, nine in all. The hero's capsule is not
    // batched with the zombie's, because the silhouette has to be drawn between them; the shadows
    // still share one call.
    std::vector<Blend> order;
    for (const auto& d : device->draws)
        order.push_back(d.blend);
    const std::vector<Blend> expected = {
        Blend::Opaque, Blend::Opaque,                // the zombie's capsule and head
        Blend::Behind, Blend::Behind, Blend::Behind, // the hero's capsule, head and gun where covered
        Blend::Opaque, Blend::Opaque, Blend::Opaque, // the hero's own parts over them
        Blend::Alpha,                                // both shadows
    };
    EXPECT_EQ(order, expected);
    // The first draw after the zombie's two. The reference points into the device's list, which
    // the next step clears, so it may be used only until then.
    const auto& behind = device->draws[2];
    EXPECT_EQ(behind.shading, render::Shading::Flat);
    EXPECT_TRUE(Near(device->uploaded[behind.first].color, {0.0f, 1.0f, 1.0f, 1.0f}));

    engine.Destroy(silhouette);
    Step();
    for (const auto& d : device->draws)
        EXPECT_NE(d.blend, Blend::Behind) << "gone with its silhouette";
    // The hero's capsule is still drawn in the usual way beside the zombie's, so removing the
    // silhouette takes no parts with it.
    EXPECT_EQ(device->InstancesOf(Mesh("Capsule")).size(), 2u);
}

} // namespace
} // namespace wb
