/*
 * Renders a small scene through the real OpenGL back end into a hidden window and checks the
 * colour of chosen pixels. SetUp opens the host and builds the scene; a test may then change
 * components, calls Draw to run one frame and read it back, and uses At to project a world point
 * to its pixel. The checks compare channels with wide margins instead of exact values, so they
 * don't depend on precise shading. Where no context can be created the tests are skipped.
 */
#include "platform/core/MathUtil.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderHost.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Silhouette.h"
#include "platform/scene/Engine.h"
#include "support/LogRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace wb {
namespace {

// Plain ints leave room for sums of three channels, up to 765, and for negative differences.
struct Rgb {
    int r, g, b;
};

/// A battle-like scene drawn by the engine's own render step into a hidden window.
class ScenePixels : public testing::Test {
protected:
    static constexpr int WIDTH = 320;
    static constexpr int HEIGHT = 240;

    void SetUp() override {
        test::LogRecorder log;
        host = RenderHost::Open(engine, render::WindowSettings::Offscreen(WIDTH, HEIGHT));
        // Comes before the null check, so a back end that logs an error fails the test, while a
        // missing context without an error only skips it. Either way the test body does not run,
        // so the tests can use the host and the scene pointers without checking them.
        ASSERT_EQ(log.Count(log::Level::Error), 0) << "the GL back end failed to set up";
        if (!host)
            GTEST_SKIP() << "no OpenGL context can be created here";
        BuildScene();
    }

    void BuildScene() {
        GameObject& rig = engine.CreateObject("Camera");
        rig.GetTransform().SetPosition({0.0f, 13.0f, -8.0f});
        // The negated position is the direction from the camera to the origin, where the hero
        // stands.
        rig.GetTransform().SetRotation(math::LookRotation(-rig.GetTransform().Position()));
        camera = &rig.AddComponent<Camera>();
        camera->SetBackgroundColor({0.62f, 0.74f, 0.84f, 1.0f});

        GameObject& sun = engine.CreateObject("Sun");
        sun.GetTransform().SetRotation(math::Euler(55.0f, -30.0f, 0.0f));
        light = &sun.AddComponent<Light>();

        GameObject& ground = engine.CreateObject("Ground");
        ground.GetTransform().SetLocalScale(glm::vec3(4.0f));
        auto& g = ground.AddComponent<MeshRenderer>("Plane", Color{0.56f, 0.62f, 0.5f, 1.0f});
        g.SetShading(render::Shading::Ground);

        hero = &Figure({0.0f, 0.0f, 0.0f}, {0.2f, 0.45f, 0.95f, 1.0f});
        zombie = &Figure({4.0f, 0.0f, 2.0f}, {0.35f, 0.75f, 0.25f, 1.0f});

        GameObject& marker = engine.CreateObject("Place");
        // Slightly above the ground, since two surfaces at the same height would fight in the
        // depth test.
        marker.GetTransform().SetPosition({0.0f, 0.03f, 0.0f});
        marker.GetTransform().SetLocalScale({2.4f, 1.0f, 2.4f});
        place = &marker.AddComponent<MeshRenderer>("Disc", Color{1.0f, 1.0f, 1.0f, 0.55f});
        // Unlit keeps the marker's colour apart from the light, so a test can change both and
        // still know what to expect here.
        place->SetShading(render::Shading::Unlit);

        GameObject& fx = engine.CreateObject("Sparks");
        fx.GetTransform().SetPosition({-4.0f, 1.0f, 2.0f});
        auto& sparks = fx.AddComponent<ParticleEffect>();
        sparks.burstCount = 60;
        // Long-lived particles with no speed stay where they were emitted, within 0.8 of the
        // effect's position, so a pixel sampled there finds them.
        sparks.lifetime = {10.0f, 10.0f};
        sparks.speed = {0.0f, 0.0f};
        sparks.shapeRadius = 0.8f;
        sparks.size = {0.6f, 0.6f};
        sparks.colorStart = sparks.colorEnd = {1.0f, 0.7f, 0.2f, 0.8f};
    }

    GameObject& Figure(const glm::vec3& at, const Color& color) {
        GameObject& body = engine.CreateObject("Figure");
        body.GetTransform().SetPosition(at + glm::vec3(0.0f, 1.0f, 0.0f));
        body.GetTransform().SetLocalScale({1.0f, 0.9f, 1.0f});
        body.AddComponent<MeshRenderer>("Capsule", color).SetCastShadow(true);
        return body;
    }

    /// Draws a frame and reads it back.
    render::Image Draw(const char* saveAs) {
        // One frame updates the engine and draws the scene, so changes to components must be made
        // before Draw is called.
        engine.Frame(1.0f / 60.0f);
        render::Image shot;
        // Captured before Present, because the content of a back buffer is undefined after a swap.
        EXPECT_TRUE(host->GetRenderer().Capture(shot));
        const auto path = std::filesystem::path(testing::TempDir()) / saveAs;
        render::SavePng(shot, path.string());
        // Puts the path of the saved picture into the test report, so a failed run can be looked
        // at.
        RecordProperty(saveAs, path.string());
        host->Present();
        return shot;
    }

    /// The pixel where a world point lands (through the camera's own world-to-screen).
    Rgb At(const render::Image& shot, const glm::vec3& world) const {
        const glm::vec3 s = camera->WorldToScreenPoint(world);
        // Screen y counts up from the bottom while image rows count down from the top: y = 0 reads
        // row 239. The point must project inside the window, as nothing here clamps it.
        const std::uint8_t* p = shot.At(static_cast<int>(s.x), HEIGHT - 1 - static_cast<int>(s.y));
        return {p[0], p[1], p[2]};
    }

    Engine engine{11};
    // Declared after the engine it was opened on, so it is destroyed first.
    std::unique_ptr<RenderHost> host;
    // This and the pointers below refer to objects the engine owns, and are set by BuildScene.
    Camera* camera = nullptr;
    Light* light = nullptr;
    GameObject* hero = nullptr;
    GameObject* zombie = nullptr;
    MeshRenderer* place = nullptr;
};

TEST_F(ScenePixels, FiguresGroundShadowsMarkerAndParticlesShowWhereTheyAre) {
    const render::Image shot = Draw("scene_pixels.png");
    ASSERT_EQ(shot.width, WIDTH);

    const Rgb heroBody = At(shot, {0.0f, 1.6f, 0.0f});
    EXPECT_GT(heroBody.b, heroBody.r + 40) << "the hero is blue";
    const Rgb zombieBody = At(shot, {4.0f, 1.6f, 2.0f});
    EXPECT_GT(zombieBody.g, zombieBody.b + 40) << "the zombie is green";

    // Beside the zombie the ground is in its blob shadow: darker than open ground.
    const Rgb shaded = At(shot, {4.55f, 0.0f, 2.0f});
    // No figure, marker or effect stands near this spot, so it serves as the reference for plain
    // lit ground.
    const Rgb open = At(shot, {0.0f, 0.0f, 6.0f});
    EXPECT_LT(shaded.r + shaded.g + shaded.b, open.r + open.g + open.b - 40);
    EXPECT_GT(open.g, open.b) << "open ground is green-grey";

    // On the camera's side of the hero, 1.05 from the marker's centre, so the body doesn't hide
    // it.
    const Rgb marker = At(shot, {0.0f, 0.0f, -1.05f});
    EXPECT_GT(marker.r + marker.g + marker.b, open.r + open.g + open.b)
        << "the marker is lighter than the ground";

    const Rgb sparks = At(shot, {-4.0f, 1.0f, 2.0f});
    EXPECT_GT(sparks.r, 200) << "additive sparks glow";
}

TEST_F(ScenePixels, TheMarkerFlashesRedAndTheSirenTurnsTheLightRed) {
    // Fully opaque, unlike the 0.55 alpha from BuildScene, so the ground's green can't show
    // through and lift the marker's green channel.
    place->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    light->SetColor({0.8f, 0.0f, 0.0f, 1.0f});
    const render::Image shot = Draw("scene_pixels_flash.png");
    const Rgb marker = At(shot, {0.0f, 0.0f, -1.05f});
    EXPECT_GT(marker.r, 200);
    EXPECT_LT(marker.g, 40);
    // Lit by red only (plus ambient), the green zombie loses most of its green.
    const Rgb zombieBody = At(shot, {4.0f, 1.6f, 2.0f});
    EXPECT_LT(zombieBody.g, 140);
}

TEST_F(ScenePixels, AFigureWithASilhouetteShowsItsColourWhereSomethingCoversItAndNowhereElse) {
    // Magenta differs from both the hero's blue and the block's grey, so the pixel tells which of
    // the three was drawn.
    hero->AddComponent<Silhouette>().color = {1.0f, 0.0f, 1.0f, 1.0f};
    // The first picture is taken before the block exists and shows that the silhouette stays
    // hidden while nothing covers the hero.
    const Rgb open = At(Draw("scene_pixels_silhouette_open.png"), {0.0f, 1.6f, 0.0f});
    EXPECT_GT(open.b, open.r + 40) << "in the open the hero shows its own blue";

    // A block on the line from the camera to the hero's chest.
    GameObject& block = engine.CreateObject("Block");
    // The camera is at (0, 13, -8) and the sampled point at (0, 1.6, 0). At z = -2.4 the line
    // between them is 70 percent of the way along, at y = 13 - 0.7 * 11.4, about 5.0. Moving the
    // camera or the sampled point means working this out again.
    block.GetTransform().SetPosition({0.0f, 5.0f, -2.4f});
    block.GetTransform().SetLocalScale(glm::vec3(2.0f));
    block.AddComponent<MeshRenderer>("Box", Color{0.5f, 0.5f, 0.5f, 1.0f});
    const render::Image shot = Draw("scene_pixels_silhouette.png");
    const Rgb covered = At(shot, {0.0f, 1.6f, 0.0f});
    EXPECT_GT(covered.r, 200);
    // Low green rules out the block, whose grey has equal channels; high red rules out the hero's
    // own blue.
    EXPECT_LT(covered.g, 60);
    EXPECT_GT(covered.b, 200);
    const Rgb zombieBody = At(shot, {4.0f, 1.6f, 2.0f});
    EXPECT_GT(zombieBody.g, zombieBody.b + 40) << "the zombie, uncovered and without one, is as it was";
}

} // namespace
} // namespace wb
