/*
 * Checks how queued draw items turn into batched device draws and how 2D quads turn into runs,
 * judged by what a recording device received and by the renderer's counters. The fixture hands the
 * recording device to the renderer and keeps a plain pointer to it. The scene tests fill the
 * queue, call BeginFrame and then DrawView, and compare draws with uploaded instances. The canvas
 * tests draw quads between BeginFrame and EndFrame and read the runs afterwards. DrawView leaves
 * the queue filled, which the layer and null device tests rely on.
 */
#include "RecordingDevice.h"

#include "platform/core/MathUtil.h"
#include "platform/render/NullDevice.h"
#include "platform/render/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <memory>

namespace wb::render {
namespace {

using test::RecordingDevice;

class RenderQueueFixture : public testing::Test {
protected:
    RenderQueueFixture() {
        auto d = std::make_unique<RecordingDevice>();
        // The raw pointer has to be taken before the move, because d is empty once the renderer
        // owns the device.
        device = d.get();
        renderer = std::make_unique<Renderer>(std::move(d));
    }

    DrawItem At(const char* mesh, const glm::vec3& p, Shading shading = Shading::Lit,
                Blend blend = Blend::Opaque) {
        DrawItem item;
        item.model = glm::translate(glm::mat4(1.0f), p);
        // The centre repeats the translation in the model matrix, so the bounding sphere sits on
        // the mesh. Moving one without the other would give the item bounds that no longer match
        // where it is drawn.
        item.centre = p;
        item.radius = 1.0f;
        item.mesh = renderer->FindMesh(mesh);
        item.shading = shading;
        item.blend = blend;
        return item;
    }

    /// Adds a crowd of `count` figures on a grid: body, head and a blob shadow each.
    void AddCrowd(int count) {
        for (int i = 0; i < count; ++i) {
            // Rows are 50 wide and the integer division picks the row: figure 123 stands at x = 23
            // - 25 = -2 and z = 2 - 20 = -18. With 2000 figures x runs from -25 to 24 and z from
            // -20 to 19.
            const glm::vec3 p{static_cast<float>(i % 50) - 25.0f, 0.0f, static_cast<float>(i / 50) - 20.0f};
            queue.Add(At("Capsule", p + glm::vec3(0, 1, 0)));
            queue.Add(At("Sphere", p + glm::vec3(0, 2.2f, 0)));
            queue.Add(At("Disc", p + glm::vec3(0, 0.02f, 0), Shading::SoftDisc, Blend::Alpha));
        }
    }

    /// High above the middle of the crowd, looking straight down, wide enough to see all of it.
    CameraView TopDown() const {
        Lens lens;
        lens.orthographic = true;
        // Half the visible height, so 80 units fit vertically and, at 800 x 600, about 107 across.
        // That leaves a margin round the 50 x 40 crowd, and the tests can expect nothing to be
        // culled.
        lens.orthographicSize = 40.0f;
        return CameraView({0, 50, 0}, math::Euler(90, 0, 0), lens, {0, 0, 800, 600});
    }

    // Not owned: it points into the renderer and is valid only while the renderer lives.
    RecordingDevice* device;
    std::unique_ptr<Renderer> renderer;
    RenderQueue queue;
};

TEST_F(RenderQueueFixture, TwoThousandFiguresSharingMeshesCostOneDrawPerMesh) {
    AddCrowd(2000);
    renderer->BeginFrame(800, 600);
    renderer->DrawView(TopDown(), {}, {}, queue);
    // Capsules, spheres and discs make three batches, although AddCrowd queues them interleaved
    // figure by figure.
    EXPECT_EQ(renderer->Stats().drawCalls, 3);
    EXPECT_EQ(renderer->Stats().instances, 6000);
    EXPECT_EQ(renderer->Stats().culled, 0);
    ASSERT_EQ(device->draws.size(), 3u);
    EXPECT_EQ(device->uploaded.size(), 6000u);
    // Each instance lands in its mesh's batch: the batches tile the upload without gaps.
    std::uint32_t next = 0;
    for (const auto& d : device->draws) {
        // The expected starts are 0, 2000 and 4000. A gap or an overlap between batches would make
        // one draw read another's instances.
        EXPECT_EQ(d.first, next);
        EXPECT_EQ(d.count, 2000u);
        next += d.count;
    }
}

TEST_F(RenderQueueFixture, OpaqueDrawsComeBeforeBlendedOnesAndAlphaInstancesGoFarToNear) {
    // The additive quad goes in first and the box fourth, so the expected order can't come from
    // the order of adding. The three discs are also added at mixed depths: 3, 9, 6.
    queue.Add(At("Quad", {0, 0, 5}, Shading::SoftDisc, Blend::Additive));
    queue.Add(At("Disc", {0, 0, 3}, Shading::SoftDisc, Blend::Alpha));
    queue.Add(At("Disc", {0, 0, 9}, Shading::SoftDisc, Blend::Alpha));
    queue.Add(At("Box", {0, 0, 4}));
    queue.Add(At("Disc", {0, 0, 6}, Shading::SoftDisc, Blend::Alpha));
    renderer->BeginFrame(800, 600);
    // glm::quat takes w first, so this is the identity rotation, with which the camera looks along
    // +z and a larger z is farther away.
    renderer->DrawView(CameraView({0, 0, 0}, glm::quat(1, 0, 0, 0), Lens{}, {0, 0, 800, 600}), {}, {}, queue);
    ASSERT_EQ(device->draws.size(), 3u);
    EXPECT_EQ(device->draws[0].blend, Blend::Opaque);
    EXPECT_EQ(device->draws[1].blend, Blend::Alpha);
    EXPECT_EQ(device->draws[2].blend, Blend::Additive);
    const auto& alpha = device->draws[1];
    ASSERT_EQ(alpha.count, 3u);
    // Column 3 of a glm matrix holds the translation, so its z tells which disc landed in which
    // slot.
    EXPECT_FLOAT_EQ(device->uploaded[alpha.first].model[3].z, 9.0f);
    EXPECT_FLOAT_EQ(device->uploaded[alpha.first + 1].model[3].z, 6.0f);
    EXPECT_FLOAT_EQ(device->uploaded[alpha.first + 2].model[3].z, 3.0f);
}

TEST_F(RenderQueueFixture, ItemsOutsideTheViewOrItsCullingMaskAreLeftOut) {
    queue.Add(At("Box", {0, 0, 10}));
    queue.Add(At("Box", {0, 0, -10}));  // behind
    queue.Add(At("Box", {500, 0, 10})); // beside
    DrawItem onUiLayer = At("Box", {0, 0, 10});
    // Same place as the visible box, so only the layer can decide whether it is drawn.
    onUiLayer.layerBit = 1u << 5;
    queue.Add(onUiLayer);
    renderer->BeginFrame(800, 600);
    const CameraView view({0, 0, 0}, glm::quat(1, 0, 0, 0), Lens{}, {0, 0, 800, 600});
    renderer->DrawView(view, {}, {}, queue, 1u);
    EXPECT_EQ(renderer->Stats().instances, 1);
    // The counter covers the box behind, the box beside and the one on the other layer: a mask
    // mismatch counts as culled just like being out of view.
    EXPECT_EQ(renderer->Stats().culled, 3);
    // The same queue drawn again by a camera of the other layer shows only that item.
    renderer->DrawView(view, {}, {}, queue, 1u << 5);
    // The counters run on through the frame and are not reset for a view: one instance from the
    // first view plus one from the second.
    EXPECT_EQ(renderer->Stats().instances, 2);
    EXPECT_EQ(renderer->Stats().views, 2);
}

TEST_F(RenderQueueFixture, TheNullDeviceReportsTheSameFiguresAsARealOne) {
    // The queue's mesh ids come from the fixture's renderer but are drawn by this one too, so the
    // test needs both renderers to number the built-in meshes alike.
    Renderer headless(std::make_unique<NullDevice>());
    AddCrowd(300);
    renderer->BeginFrame(800, 600);
    renderer->DrawView(TopDown(), {}, {}, queue);
    headless.BeginFrame(800, 600);
    headless.DrawView(TopDown(), {}, {}, queue);
    EXPECT_EQ(headless.Stats().drawCalls, renderer->Stats().drawCalls);
    EXPECT_EQ(headless.Stats().instances, renderer->Stats().instances);
    EXPECT_EQ(headless.Stats().triangles, renderer->Stats().triangles);
    // Without this the comparison above would also pass if both renderers counted no triangles.
    EXPECT_GT(headless.Stats().triangles, 0);
}

TEST_F(RenderQueueFixture, QuadsShareADrawUntilTheTextureOrTheScissorChanges) {
    Canvas2D& c = renderer->Canvas();
    const TextureId atlas = c.UploadTexture(4, 4, TextureFormat::R8, nullptr);
    renderer->BeginFrame(800, 600);
    c.DrawQuad(Rect{0, 0, 10, 10}, {1, 1, 1, 1});
    // A different colour does not split the run, so the first two quads share one.
    c.DrawQuad(Rect{10, 0, 10, 10}, {1, 0, 0, 1});
    c.DrawQuad(Rect{0, 20, 10, 10}, {1, 1, 1, 1}, atlas);
    c.DrawQuad(Rect{0, 40, 10, 10}, {1, 1, 1, 1}, atlas);
    // The texture stays the same here, so only the scissor can split the run. Clearing it splits
    // again, which gives runs of 2, 2, 1 and 1 quads.
    c.SetScissor({0, 0, 100, 100});
    c.DrawQuad(Rect{0, 60, 10, 10}, {1, 1, 1, 1}, atlas);
    c.ClearScissor();
    c.DrawQuad(Rect{0, 80, 10, 10}, {1, 1, 1, 1}, atlas);
    renderer->EndFrame();
    ASSERT_EQ(device->quadRuns.size(), 4u);
    // Four vertices a quad, so eight mean two quads in one run.
    EXPECT_EQ(device->quadRuns[0].size(), 8u);
    EXPECT_EQ(device->quadRuns[1].size(), 8u);
    EXPECT_EQ(renderer->Stats().quads2D, 6);
    EXPECT_EQ(renderer->Stats().drawCalls, 4);
}

TEST_F(RenderQueueFixture, AQuadShowsTheTopOfItsUvRectAtItsTopEdge) {
    Canvas2D& c = renderer->Canvas();
    renderer->BeginFrame(800, 600);
    // The uv rect covers u from 0.25 to 0.5 and v from 0.5 to 1.0. On screen y grows upwards while
    // v grows downwards, so the top-left corner gets v = 0.5 and the bottom-right one v = 1.0.
    c.DrawQuad(Rect{100, 200, 50, 30}, {1, 1, 1, 1}, WHITE_TEXTURE, Rect{0.25f, 0.5f, 0.25f, 0.5f});
    renderer->EndFrame();
    ASSERT_EQ(device->quadRuns.size(), 1u);
    const auto& q = device->quadRuns[0];
    // bottom-left, bottom-right, top-right, top-left
    EXPECT_EQ(q[0].position, glm::vec2(100, 200));
    EXPECT_EQ(q[2].position, glm::vec2(150, 230));
    EXPECT_EQ(q[3].uv, glm::vec2(0.25f, 0.5f));
    EXPECT_EQ(q[1].uv, glm::vec2(0.5f, 1.0f));
}

} // namespace
} // namespace wb::render
