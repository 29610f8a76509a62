/*
 * Runs small scenes for a set number of 1/60 s frames and checks what the battle effects look
 * like. Stains, flash overlays and the screen-edge glow are judged mainly by the draws the device
 * recorded, tracers by the transform of their object. Step moves time on, so the expected numbers
 * depend on the total frames stepped so far.
 */
#include "RenderSceneFixture.h"

#include "platform/render/ScreenEdgeFlash.h"
#include "platform/render/Tracer.h"

namespace wb {
namespace {

class BattleLookDrawTest : public test::RenderSceneFixture {};

TEST_F(BattleLookDrawTest, AStainLiesFlatAndKeepsItsColourForItsHoldThenFades) {
    TopDownCamera();
    ParticleEffect& stain = Effect({2.0f, 0.03f, 1.0f});
    // One particle, with both ends of each range equal, leaves nothing to chance: life 2 s, size
    // 1, no movement.
    stain.burstCount = 1;
    stain.lifetime = {2.0f, 2.0f};
    stain.speed = {0.0f, 0.0f};
    stain.size = {1.0f, 1.0f};
    stain.colorStart = {0.5f, 0.0f, 0.0f, 0.8f};
    stain.colorEnd = {0.5f, 0.0f, 0.0f, 0.0f};
    stain.flat = true;
    // A share of the lifetime, not seconds: half of 2 s keeps full colour for 1 s, and the fade
    // takes the remaining 1 s.
    stain.hold = 0.5f;
    Step();
    const auto quads = device->InstancesOf(Mesh("Quad"));
    ASSERT_EQ(quads.size(), 1u);
    // Lying on the ground whatever the camera: its sides run along x and z, its face up.
    EXPECT_FLOAT_EQ(quads[0].model[0].x, 1.0f);
    // The matrix columns are the quad's own axes in the world: its second axis points along z with
    // no rise in y, and column 3 is its position.
    EXPECT_FLOAT_EQ(quads[0].model[1].z, 1.0f);
    EXPECT_FLOAT_EQ(quads[0].model[1].y, 0.0f);
    EXPECT_FLOAT_EQ(quads[0].model[3].y, 0.03f);

    // The reference is kept across the steps below, so it relies on the one particle staying in
    // its place in the list.
    const render::Particle& p = Module().Particles().Particles()[0];
    Step(57); // just under 1 s: half its life, still held
    EXPECT_FLOAT_EQ(p.CurrentColor().a, 0.8f);
    // With the first step this makes 1 + 57 + 32 = 90 frames, or 1.5 s. Half the fade is over, so
    // alpha is 0.8 * 0.5 = 0.4.
    Step(32); // 1.5 s: half way through its fade
    EXPECT_NEAR(p.CurrentColor().a, 0.4f, 0.02f);
}

TEST_F(BattleLookDrawTest, AFlashedCharacterGetsAWhiteOverlayOnEveryPartUntilTheFlashIsOff) {
    TopDownCamera();
    GameObject& root = engine.CreateObject("Zombie");
    auto& bounds = root.AddComponent<RenderBounds>();
    root.SetActive(false); // parts join the bounds above them as they are switched on
    Figure({0.0f, 0.0f, 0.0f}).GetTransform().SetParent(&root.GetTransform(), false);
    root.SetActive(true);
    bounds.flash = 0.6f;
    Step();
    for (const char* mesh : {"Capsule", "Sphere"}) {
        const auto parts = device->InstancesOf(Mesh(mesh));
        ASSERT_EQ(parts.size(), 2u) << mesh << ": the part and its overlay";
        // Equal matrices put the overlay exactly over its part; the flash strength 0.6 becomes the
        // alpha of the white.
        EXPECT_EQ(parts[0].model, parts[1].model) << mesh;
        EXPECT_EQ(parts[1].color, glm::vec4(1.0f, 1.0f, 1.0f, 0.6f)) << mesh;
    }
    const auto additive = std::count_if(device->draws.begin(), device->draws.end(), [](const auto& d) {
        return d.blend == render::Blend::Additive && d.shading == render::Shading::Unlit;
    });
    // Each mesh has one overlay instance, so the capsule and the sphere give two calls; the parts'
    // own draws do not match this filter.
    EXPECT_EQ(additive, 2) << "one added, unlit call per mesh";

    bounds.flash = 0.0f;
    Step();
    EXPECT_EQ(device->InstancesOf(Mesh("Capsule")).size(), 1u);
}

TEST_F(BattleLookDrawTest, TheScreenEdgeGlowsAfterAFlashAndFadesOutUnderTheInterface) {
    TopDownCamera();
    auto& edge = engine.CreateObject("Edge").AddComponent<ScreenEdgeFlash>();
    edge.color = {1.0f, 0.0f, 0.0f, 0.5f};
    edge.fadeTime = 0.5f;
    edge.width = 0.1f;
    Step();
    EXPECT_TRUE(device->quadRuns.empty()) << "dark until flashed";

    edge.Flash();
    device->Reset();
    Step();
    ASSERT_EQ(device->quadRuns.size(), 1u);
    const auto& corners = device->quadRuns[0];
    // Four edges with four corners each.
    ASSERT_EQ(corners.size(), 16u) << "one strip along each edge";
    float outer = 0.0f;
    for (const render::Vertex2D& c : corners) {
        // The view is 800 by 600, so a width of 0.1 gives 0.1 * 600 = 60 px on all sides, and the
        // inner limits are 60, 740 and 540.
        const bool onEdge =
            c.position.x == 0.0f || c.position.x == 800.0f || c.position.y == 0.0f || c.position.y == 600.0f;
        const bool inside = c.position.x >= 60.0f && c.position.x <= 740.0f && c.position.y >= 60.0f &&
                            c.position.y <= 540.0f;
        EXPECT_TRUE(onEdge || inside) << "60 px deep: a tenth of the shorter side";
        // Inner corners are fully transparent and the screen border carries the colour, so the
        // glow fades inwards.
        if (inside && !onEdge)
            EXPECT_EQ(c.color.a, 0.0f);
        else
            outer = std::max(outer, c.color.a);
    }
    // The brightest border corner has the colour's alpha scaled by the current strength. Only one
    // frame of the 0.5 s fade has passed, so the strength is still close to 1.
    EXPECT_NEAR(outer, 0.5f * edge.Strength(), 1e-5f);
    EXPECT_GT(edge.Strength(), 0.9f);

    // 30 frames are the whole 0.5 s, and one frame had already passed, so the strength must be
    // exactly 0 and not merely small.
    Step(30);
    EXPECT_EQ(edge.Strength(), 0.0f);
    device->Reset();
    Step();
    EXPECT_TRUE(device->quadRuns.empty()) << "faded out";
}

TEST_F(BattleLookDrawTest, ATracerStreaksFromTheMuzzleToTheTargetThenSwitchesItselfOff) {
    GameObject& o = engine.CreateObject("Tracer");
    auto& tracer = o.AddComponent<Tracer>();
    tracer.speed = 60.0f;
    tracer.length = 2.0f;
    const glm::vec3 from{0.0f, 1.0f, 0.0f};
    tracer.Fire(from, {10.0f, 1.0f, 0.0f});
    // Gives the x of tail and head: the object sits in the middle of the streak and its z scale is
    // the streak's length. This works only because the flight runs straight along +x.
    const auto span = [&] {
        const Transform& t = o.GetTransform();
        const float half = 0.5f * t.LocalScale().z;
        return std::pair{t.Position().x - half, t.Position().x + half};
    };
    EXPECT_NEAR(span().first, 0.0f, 1e-4f) << "seen on the frame it is fired: tail at the muzzle";
    EXPECT_NEAR(span().second, 2.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(o.GetTransform().Forward(), {1.0f, 0.0f, 0.0f}), 1.0f, 1e-4f) << "along the flight";

    Step(6); // 0.1 s: the head went 6 units further
    EXPECT_NEAR(span().first, 6.0f, 1e-3f);
    EXPECT_NEAR(span().second, 8.0f, 1e-3f);
    // At one unit per frame the head goes from 8 to 10, the target, and the tail reaches 8.
    Step(2); // the head is at the target and waits there for the tail
    EXPECT_NEAR(span().second, 10.0f, 1e-3f);
    EXPECT_TRUE(o.ActiveSelf());
    // The tail needs two more frames to cover the last 2 units; the third leaves room for
    // rounding.
    Step(3);
    EXPECT_FALSE(o.ActiveSelf()) << "the tail arrived: back to its pool";
    EXPECT_FALSE(tracer.Flying());
}

TEST_F(BattleLookDrawTest, ScatteredTracersLandAroundTheAimNeverFurtherThanTheScatter) {
    auto& tracer = engine.CreateObject("Tracer").AddComponent<Tracer>();
    tracer.scatter = 0.5f;
    // Longer than the 10 unit flight, so the streak is cut at the landing point and no steps are
    // needed to find it.
    tracer.length = 100.0f; // whole flight at once: the streak ends where it lands
    float widest = 0.0f;
    for (int i = 0; i < 50; ++i) {
        // Firing again without a step between restarts the tracer, so each pass measures a new
        // shot.
        tracer.Fire({0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 10.0f});
        const Transform& t = tracer.GetTransform();
        // Half the length forward from the middle is the head, which here is the landing point.
        const glm::vec3 end = t.Position() + t.Forward() * (0.5f * t.LocalScale().z);
        EXPECT_NEAR(end.z, 10.0f, 0.02f);
        EXPECT_NEAR(end.y, 1.0f, 1e-4f) << "sideways only";
        EXPECT_LE(std::abs(end.x), 0.5f + 1e-4f);
        widest = std::max(widest, std::abs(end.x));
    }
    // The limit above would also hold if scatter did nothing, so at least one of the 50 shots must
    // land clearly off the aim.
    EXPECT_GT(widest, 0.2f) << "they do spread";
}

} // namespace
} // namespace wb
