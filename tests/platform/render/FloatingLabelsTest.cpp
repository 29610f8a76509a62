/*
 * Checks floating text at two levels: the pool that keeps a fixed number of labels alive, and the
 * component that turns them into outlined glyph quads. The pool test drives the ages by hand,
 * while the component tests step an engine and read the quads the recording device received. Each
 * frame read also steps the engine once, so those steps count towards a label's age.
 */
#include "RenderSceneFixture.h"

#include "platform/render/FloatingLabels.h"
#include "platform/render/GlyphSheet.h"
#include "platform/render/LabelPool.h"

#include <string>

namespace wb {
namespace {

TEST(LabelPool, AFloodKeepsTheCapGivingTheOldestSlotToTheNewestThenEveryoneFadesOut) {
    render::LabelPool pool(4);
    std::vector<render::LabelId> ids;
    for (int i = 0; i < 10; ++i) {
        // The pool has four slots, so from the fifth label on each new one takes the slot of the
        // oldest: after ten, labels 6 to 9 remain and the ids of 0 to 5 no longer find anything.
        ids.push_back(pool.Show({0.0f, 0.0f, 0.0f}, std::to_string(i), {1.0f, 1.0f, 1.0f, 1.0f}));
        pool.Update(0.01f, 1.0f);
    }
    EXPECT_EQ(pool.Count(), 4);
    EXPECT_EQ(pool.Slots().size(), 4u) << "the slots were made once";
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(pool.Shows(ids[i]), i >= 6) << "label " << i;
    EXPECT_FALSE(pool.Change(ids[0], "x", {}, 1.0f)) << "a replaced label takes no change";
    EXPECT_EQ(pool.Find(ids[9])->Text(), "9");

    pool.Show({}, "0123456789abcdefghij", {});
    EXPECT_EQ(pool.Count(), 4);
    // One step as long as the whole life ends even the label shown just before it.
    pool.Update(1.0f, 1.0f);
    EXPECT_EQ(pool.Count(), 0) << "a label is gone at the end of its life";
    for (const render::LabelId& id : ids)
        EXPECT_FALSE(pool.Shows(id));
    const render::LabelId again = pool.Show({}, "0123456789abcdefghij", {});
    EXPECT_EQ(pool.Find(again)->Text().size(), render::Label::MAX_TEXT) << "long texts are cut";
}

class FloatingLabelsTest : public test::RenderSceneFixture {
protected:
    static constexpr render::TextureId TEXTURE = 9;
    static constexpr int QUADS_PER_GLYPH = 5; // four outline copies and the glyph

    FloatingLabelsTest() {
        render::GlyphSheet sheet;
        sheet.texture = TEXTURE;
        for (render::SheetGlyph& g : sheet.glyphs)
            g = {{0.1f, 0.2f, 0.05f, 0.05f}, {0.05f, 0.0f}, {0.5f, 0.7f}, 0.6f};
        // The size is emptied after the loop has filled it, otherwise the space would add quads to
        // the counts below.
        sheet.glyphs[0].size = {}; // a space draws nothing and only moves on
        sheet.ready = true;
        Module().SetGlyphSheet(sheet);
        labels = &engine.CreateObject("Labels").AddComponent<FloatingLabels>();
        labels->lifetime = 1.0f;
        labels->fade = 0.5f;
        labels->rise = 2.0f;
        labels->popTime = 0.0f;
    }

    /// A perspective camera behind and above the origin, looking down at it at a slant, as the battle's.
    void SlantCamera() {
        GameObject& o = engine.CreateObject("Camera");
        o.GetTransform().SetPosition({0.0f, 12.0f, -12.0f});
        o.GetTransform().SetRotation(math::Euler(45.0f, 0.0f, 0.0f));
        o.AddComponent<Camera>();
    }

    /// The quads of the frame drawn now, as one run of corners.
    std::vector<render::Vertex2D> Frame() {
        // The device gathers quad runs until it is reset, so without this the runs of earlier
        // frames would still be there.
        device->Reset();
        Step();
        EXPECT_LE(device->quadRuns.size(), 1u) << "every label in one call";
        // Returned as a copy, so a test can keep one frame and compare it with a later one after
        // the next reset.
        return device->quadRuns.empty() ? std::vector<render::Vertex2D>{} : device->quadRuns[0];
    }

    FloatingLabels* labels = nullptr;
};

TEST_F(FloatingLabelsTest, ALabelIsOutlinedGlyphsThatRiseAndFadeThenItsSlotIsFree) {
    SlantCamera();
    labels->Show({0.0f, 1.0f, 0.0f}, "1 2", {1.0f, 0.5f, 0.0f, 1.0f});
    const auto first = Frame();
    // Two visible glyphs of five quads with four corners each make 40 vertices.
    ASSERT_EQ(first.size(), 2u * QUADS_PER_GLYPH * 4u) << "two glyphs; the space draws nothing";
    const render::Vertex2D& glyph = first.back();
    EXPECT_EQ(glyph.color, glm::vec4(1.0f, 0.5f, 0.0f, 1.0f))
        << "the glyph itself comes last, over its outline";
    EXPECT_EQ(first.front().color.r, labels->outline.r);
    EXPECT_NEAR(glyph.position.x, 400.0f, 30.0f) << "centred on the point, which is mid-screen";

    Step(20); // a third of its life
    const auto later = Frame();
    ASSERT_EQ(later.size(), first.size());
    EXPECT_GT(later.back().position.y, glyph.position.y + 20.0f) << "it rises";
    EXPECT_NEAR(later.back().position.x, glyph.position.x, 0.01f);
    EXPECT_EQ(later.back().color.a, 1.0f) << "it holds until the last half of its life";

    // Together with the three frames read, 46 steps have passed, about 0.77 s of a 1 s life. The
    // fade takes the last 0.5 s, so the alpha is near 0.23 / 0.5 = 0.47.
    Step(23); // three quarters of its life: half way through its fade
    const auto fading = Frame();
    ASSERT_FALSE(fading.empty());
    EXPECT_NEAR(fading.back().color.a, 0.47f, 0.03f);
    EXPECT_LT(fading.front().color.a, labels->outline.a) << "the outline fades with it";

    Step(14);
    EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(labels->Pool().Count(), 0);
}

TEST_F(FloatingLabelsTest, NothingIsDrawnWithoutGlyphsOrBehindTheCamera) {
    SlantCamera();
    labels->Show({0.0f, 1.0f, -30.0f}, "7", {1.0f, 1.0f, 1.0f, 1.0f});
    EXPECT_TRUE(Frame().empty()) << "behind the camera";

    labels->Show({0.0f, 1.0f, 0.0f}, "7", {1.0f, 1.0f, 1.0f, 1.0f});
    // This label is in view, so the empty sheet alone has to keep it from being drawn.
    Module().SetGlyphSheet({});
    EXPECT_TRUE(Frame().empty()) << "no font handed over yet";
}

} // namespace
} // namespace wb
