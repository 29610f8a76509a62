/*
 * Checks that figures can be told apart and that effects start and stop as they should, moving
 * from plain data to built objects to a rendered picture. The colour and outline tests work on the
 * tables alone, the next two build objects in an engine, and the last draws a lineup and reads
 * pixels back. That one needs an OpenGL context and is skipped where none can be made.
 */
#include "look/Look.h"
#include "platform/core/MathUtil.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderHost.h"
#include "platform/render/RenderModule.h"
#include "support/LogRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace look {
using namespace wb;
namespace {

// The outlines that must differ from each other. The lineup below has six enemy colours for these
// five, so Walker appears there twice and colour alone separates the two.
constexpr Silhouette ENEMIES[] = {Silhouette::Walker, Silhouette::Runner, Silhouette::Brute,
                                  Silhouette::Crawler, Silhouette::Giant};

// Straight-line distance in RGB with alpha left out: black to white is about 1.73.
float Distance(const Color& a, const Color& b) {
    return glm::length(glm::vec3(a.r - b.r, a.g - b.g, a.b - b.b));
}

/// Width (x) and height (y) of a figure's parts, from their pivots, offsets and scales.
glm::vec2 Extent(Silhouette s) {
    // Starts inside out, so the first part replaces both corners. A silhouette without parts would
    // come out negative.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const FigurePart& p : PartsOf(s)) {
        // The rotation moves the part's centre around its pivot, but the box added below keeps its
        // unturned size, so the extent of a tilted part is an approximation.
        const glm::vec3 c = p.pivot + glm::vec3(math::Euler(p.eulerDegrees) * p.offset);
        lo = glm::min(lo, glm::vec2(c.x - p.scale.x * 0.5f, c.y - p.scale.y * 0.5f));
        hi = glm::max(hi, glm::vec2(c.x + p.scale.x * 0.5f, c.y + p.scale.y * 0.5f));
    }
    return hi - lo;
}

TEST(Look, TheHeroAndEveryEnemyKindHaveColoursApart) {
    std::vector<Color> all{HERO};
    all.insert(all.end(), std::begin(ENEMY_KINDS), std::end(ENEMY_KINDS));
    // Starting at i + 1 compares each pair once and no colour with itself. A grey step of 0.12 in
    // all three channels, about 0.208, just passes.
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            EXPECT_GT(Distance(all[i], all[j]), 0.2f) << i << " and " << j;
}

// The hero is told apart by its colour, cap and gun; enemy kinds by their outline too.
TEST(Look, EnemySilhouettesDifferInWidthOrHeight) {
    for (std::size_t i = 0; i < std::size(ENEMIES); ++i)
        for (std::size_t j = i + 1; j < std::size(ENEMIES); ++j) {
            const glm::vec2 a = Extent(ENEMIES[i]);
            const glm::vec2 b = Extent(ENEMIES[j]);
            // Larger over smaller on each axis, so the order of the pair does not matter. 1.0 x
            // 2.0 against 1.1 x 1.6 gives 1.1 and 1.25, and passes on height.
            const glm::vec2 ratio = glm::max(a, b) / glm::min(a, b);
            EXPECT_GT(std::max(ratio.x, ratio.y), 1.15f) << i << " vs " << j;
        }
}

TEST(Look, AFigureHasNamedPivotsWithMeshesAndOneShadowUnderTheBody) {
    Engine engine{1};
    GameObject& f = BuildFigure(engine, Silhouette::Walker, ENEMY_KINDS[0]);
    EXPECT_EQ(f.Name(), "Walker");
    // Asserted, not just expected, because "Body" is dereferenced further down.
    for (const char* name : {"Body", "Head", "ArmL", "ArmR", "LegL", "LegR"})
        ASSERT_NE(f.GetTransform().Find(name), nullptr) << name;
    const auto renderers = f.GetComponentsInChildren<MeshRenderer>();
    EXPECT_EQ(renderers.size(), PartsOf(Silhouette::Walker).size());
    int shadows = 0;
    // Each bool adds 0 or 1, so this counts the meshes that cast a shadow.
    for (const MeshRenderer* r : renderers)
        shadows += r->CastShadow();
    EXPECT_EQ(shadows, 1);
    EXPECT_EQ(f.GetTransform().Find("Body")->Owner().GetComponentInChildren<MeshRenderer>()->GetColor(),
              ENEMY_KINDS[0]);
}

TEST(Look, EveryEffectPresetEmitsAndAllButTheTrailEndByThemselves) {
    Engine engine{1};
    for (EffectPreset preset :
         {EffectPreset::MuzzleFlash, EffectPreset::HitSparks, EffectPreset::Blood, EffectPreset::Explosion,
          EffectPreset::SmokeTrail, EffectPreset::LandingDust}) {
        // Created inactive so that the preset is in place before the effect is switched on.
        GameObject& o = engine.CreateObject("Fx", nullptr, false);
        auto& e = o.AddComponent<ParticleEffect>();
        ApplyPreset(e, preset);
        o.SetActive(true);
        for (int i = 0; i < 3; ++i)
            engine.Frame(1.0f / 60.0f);
        EXPECT_GT(e.AliveCount(), 0) << static_cast<int>(preset);
        // Together with the three frames above this is 3.05 s; any effect but the trail must have
        // stopped by then.
        for (int i = 0; i < 180; ++i)
            engine.Frame(1.0f / 60.0f);
        EXPECT_EQ(e.IsPlaying(), preset == EffectPreset::SmokeTrail) << static_cast<int>(preset);
        engine.Destroy(o);
    }
}

// The lineup as the player sees it: each figure's body shows nearer its own colour than any other's.
TEST(Look, EachFigureReadsInItsOwnColourOnScreen) {
    Engine engine{1};
    // Has to exist before the host is opened, so that errors logged while opening are caught. They
    // fail the test even where it would otherwise be skipped.
    test::LogRecorder log;
    const render::WindowSettings s = render::WindowSettings::Offscreen(480, 200);
    auto host = RenderHost::Open(engine, s);
    ASSERT_EQ(log.Count(log::Level::Error), 0);
    if (!host)
        GTEST_SKIP() << "no OpenGL context can be created here";

    GameObject& rig = engine.CreateObject("Camera");
    rig.GetTransform().SetPosition({0.0f, 6.5f, -10.0f});
    // From (0, 6.5, -10) this direction leads to (0, 1.2, 0), the middle of the lineup above the
    // ground.
    rig.GetTransform().SetRotation(math::LookRotation({0.0f, -5.3f, 10.0f}));
    Camera& camera = rig.AddComponent<Camera>();
    camera.SetBackgroundColor(SKY);
    engine.CreateObject("Sun").GetTransform().SetRotation(math::Euler(55.0f, -30.0f, 0.0f));
    engine.Find("Sun")->AddComponent<Light>();
    GameObject& ground = engine.CreateObject("Ground");
    ground.GetTransform().SetLocalScale(glm::vec3(3.0f));
    ground.AddComponent<MeshRenderer>("Plane", GROUND).SetShading(render::Shading::Ground);

    std::vector<Color> colors{HERO};
    colors.insert(colors.end(), std::begin(ENEMY_KINDS), std::end(ENEMY_KINDS));
    // Matched to `colors` by index, hero first; a colour added to ENEMY_KINDS needs an entry here
    // too.
    const Silhouette kinds[] = {Silhouette::Hero,  Silhouette::Walker,  Silhouette::Runner,
                                Silhouette::Brute, Silhouette::Crawler, Silhouette::Walker,
                                Silhouette::Giant};
    std::vector<glm::vec3> bodies;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        GameObject& f = BuildFigure(engine, kinds[i], colors[i]);
        // Centres seven figures on x = 0, from -6.9 to 6.9 in steps of 2.3.
        f.GetTransform().SetPosition({(static_cast<float>(i) - 3.0f) * 2.3f, 0.0f, 0.0f});
        f.GetTransform().SetRotation(math::Euler(0.0f, 180.0f, 0.0f)); // facing the camera
        // Read after the figure has been moved and turned, as this world position picks the pixel
        // to test.
        bodies.push_back(f.GetTransform().Find("Body")->Position());
    }
    engine.Frame(1.0f / 60.0f);
    render::Image shot;
    ASSERT_TRUE(host->GetRenderer().Capture(shot));
    render::SavePng(shot, (std::filesystem::path(testing::TempDir()) / "look_lineup.png").string());

    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const glm::vec3 px = camera.WorldToScreenPoint(bodies[i]);
        // Screen points count y from the bottom and image rows from the top: in a picture 200
        // high, y = 50 is row 149.
        const std::uint8_t* p = shot.At(static_cast<int>(px.x), s.height - 1 - static_cast<int>(px.y));
        const Color seen{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
        // Shading scales colours, so compare directions (hue and saturation), not values.
        const auto dir = [](const Color& c) { return glm::normalize(glm::vec3(c.r, c.g, c.b)); };
        // The largest dot product of unit vectors is the closest hue; on a tie the earlier colour
        // stays.
        std::size_t nearest = 0;
        for (std::size_t j = 1; j < colors.size(); ++j)
            if (glm::dot(dir(seen), dir(colors[j])) > glm::dot(dir(seen), dir(colors[nearest])))
                nearest = j;
        EXPECT_EQ(nearest, i) << "figure " << i;
    }
}

} // namespace
} // namespace look
