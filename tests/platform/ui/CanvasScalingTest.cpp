#include "UiFixture.h"

namespace wb {
namespace {

struct ScalingCase {
    const char* name;
    CanvasScaleMode mode;
    float match;
    glm::vec2 window;
    float scale;
    UiRect viewport;
    glm::vec2 size;
};

class CanvasScalingTable : public ::testing::TestWithParam<ScalingCase> {};

TEST_P(CanvasScalingTable, FitsThePortraitReferenceIntoTheWindow) {
    const ScalingCase& c = GetParam();
    const CanvasScaling s = ComputeCanvasScaling({720.0f, 1280.0f}, c.mode, c.match, c.window);
    EXPECT_NEAR(s.scale, c.scale, 1e-4f);
    EXPECT_NEAR(s.viewport.min.x, c.viewport.min.x, 1e-2f);
    EXPECT_NEAR(s.viewport.min.y, c.viewport.min.y, 1e-2f);
    EXPECT_NEAR(s.viewport.size.x, c.viewport.size.x, 1e-2f);
    EXPECT_NEAR(s.viewport.size.y, c.viewport.size.y, 1e-2f);
    EXPECT_NEAR(s.size.x, c.size.x, 0.1f);
    EXPECT_NEAR(s.size.y, c.size.y, 0.1f);
}

using enum CanvasScaleMode;
INSTANTIATE_TEST_SUITE_P(
    Windows, CanvasScalingTable,
    ::testing::Values(
        ScalingCase{"PhoneAtReference", Letterbox, 0, {720, 1280}, 1.0f, {{0, 0}, {720, 1280}}, {720, 1280}},
        ScalingCase{"LargerPhone", Letterbox, 0, {1080, 1920}, 1.5f, {{0, 0}, {1080, 1920}}, {720, 1280}},
        // A landscape desktop window: a portrait column in the middle, bars left and right.
        ScalingCase{"Desktop", Letterbox, 0, {1280, 720}, 0.5625f, {{437.5f, 0}, {405, 720}}, {720, 1280}},
        // A taller phone: bars above and below.
        ScalingCase{"TallPhone", Letterbox, 0, {720, 1600}, 1.0f, {{0, 160}, {720, 1280}}, {720, 1280}},
        ScalingCase{"MinimisedWindow",
                    Letterbox,
                    0,
                    {0, 0},
                    1.0f / 1280.0f,
                    {{0.21875f, 0}, {0.5625f, 1}},
                    {720, 1280}},
        ScalingCase{"MatchWidth",
                    MatchWidthOrHeight,
                    0,
                    {1280, 720},
                    1280.0f / 720.0f,
                    {{0, 0}, {1280, 720}},
                    {720, 405}},
        ScalingCase{"MatchHeight",
                    MatchWidthOrHeight,
                    1,
                    {1280, 720},
                    0.5625f,
                    {{0, 0}, {1280, 720}},
                    {2275.6f, 1280}},
        ScalingCase{
            "MatchHalfway", MatchWidthOrHeight, 0.5f, {1280, 720}, 1.0f, {{0, 0}, {1280, 720}}, {1280, 720}}),
    [](const auto& info) { return std::string(info.param.name); });

class CanvasLayoutTest : public test::UiFixture {};

TEST_F(CanvasLayoutTest, AnElementPinnedToTheTopRightFollowsTheCanvasAtTwoWindowSizes) {
    scaler->referenceResolution = {720.0f, 1280.0f};
    // A 100 x 100 badge in the canvas's top-right corner, and a full-screen backdrop under it.
    Picture("Backdrop", nullptr, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto& badge = *Picture("Badge", nullptr, {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100}})
                       .Owner()
                       .GetComponent<RectTransform>();

    SetWindow(720, 1280);
    Ui().Layout();
    test::ExpectRect(badge, {620, 1180}, {720, 1280});
    EXPECT_NEAR(canvas->Scaling().scale, 1.0f, 1e-6f);

    // A landscape desktop window: the canvas is a 405 x 720 column from x = 437.5.
    SetWindow(1280, 720);
    Ui().Layout();
    test::ExpectRect(badge, {842.5f - 56.25f, 720 - 56.25f}, {842.5f, 720});
    EXPECT_EQ(Ui().Raycast(Window({842.0f, 719.0f})), &badge.Owner());
    // The window's top row of pixels is still on the badge.
    EXPECT_EQ(Ui().Raycast({841.0f, 0.0f}), &badge.Owner());
    // The bars beside the column are not interface, even though the backdrop stretches to the canvas's edges.
    EXPECT_EQ(Ui().Raycast(Window({436.0f, 360.0f})), nullptr);
    EXPECT_EQ(Ui().Raycast(Window({844.0f, 360.0f})), nullptr);
    EXPECT_NE(Ui().Raycast(Window({440.0f, 360.0f})), nullptr);

    // Every quad is clipped to the column.
    const UiDrawList& list = Ui().BuildDrawList();
    ASSERT_EQ(list.quads.size(), 2u);
    for (const UiQuad& q : list.quads)
        EXPECT_EQ(q.clip, (UiClip{438, 0, 405, 720}));
}

} // namespace
} // namespace wb
