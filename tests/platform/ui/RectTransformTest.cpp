/*
 * Checks how a RectTransform turns anchors, pivot, anchored position and size delta into a screen
 * rectangle, and how it works together with the Transform of the same object. Most tests set
 * values, run Layout and compare the corners, since rectangles are worked out in that pass.
 * Expected figures are in pixels from the bottom-left of the 400 x 200 canvas.
 */
#include "UiFixture.h"

#include "platform/scene/Transform.h"

namespace wb {
namespace {

struct RectCase {
    // Also becomes the suffix of the test's name, where gtest wants unique names of letters and
    // digits.
    const char* name;
    test::RectSpec spec;
    glm::vec2 min; // expected screen rectangle in the 400 x 200 canvas
    glm::vec2 max;
};

class RectTable : public test::UiFixture, public ::testing::WithParamInterface<RectCase> {};

// The size is the parent's size times the anchor span, plus the size delta; the pivot lands on its
// place between the anchors, moved by the position. StretchedWithMargin gives 400 - 20 = 380 wide,
// centred on 200, so x runs from 10 to 390. TallColumnFromTheRight gives 60 wide, as its anchors
// meet in x, and 200 - 40 = 160 high, with its right edge at 400.
TEST_P(RectTable, AnchorsPivotAndSizeDeltaPlaceTheRectangleInItsParent) {
    const RectCase& c = GetParam();
    auto& r = *Element("Child", nullptr, c.spec).GetComponent<RectTransform>();
    Ui().Layout();
    test::ExpectRect(r, c.min, c.max);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectTable,
    ::testing::Values(
        RectCase{
            "Centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}}, {150, 75}, {250, 125}},
        RectCase{"PivotAtCorner",
                 {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 20}, {100, 50}},
                 {210, 120},
                 {310, 170}},
        RectCase{"Stretched", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {0, 0}, {400, 200}},
        RectCase{
            "StretchedWithMargin", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}}, {10, 10}, {390, 190}},
        RectCase{
            "StretchedAndShifted", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {30, -10}, {0, 0}}, {30, -10}, {430, 190}},
        RectCase{"BottomLeft", {{0, 0}, {0, 0}, {0, 0}, {5, 5}, {50, 50}}, {5, 5}, {55, 55}},
        RectCase{"TopRight", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {40, 20}}, {350, 170}, {390, 190}},
        RectCase{"WideBar", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 30}}, {0, 85}, {400, 115}},
        RectCase{
            "TallColumnFromTheRight", {{1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {60, -40}}, {340, 20}, {400, 180}},
        RectCase{
            "HiddenBelow", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -2800}, {0, 0}}, {0, -2800}, {400, -2600}}),
    [](const auto& info) { return std::string(info.param.name); });

class RectTransformTest : public test::UiFixture {};

TEST_F(RectTransformTest, ChildrenLayOutInTheirParentsRectangle) {
    GameObject& panel = Element("Panel", nullptr, {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {200, 100}});
    auto& child =
        *Element("Child", &panel, {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 10}}).GetComponent<RectTransform>();
    Ui().Layout();
    // Panel's upper-right corner is at (300, 150), and the child's pivot is pinned to it: 300 - 20
    // = 280 and 150 - 10 = 140.
    test::ExpectRect(child, {280, 140}, {300, 150});
    // Resizing the parent carries the anchored child along.
    panel.GetComponent<RectTransform>()->SetSizeDelta({100, 100});
    Ui().Layout();
    test::ExpectRect(child, {180, 140}, {200, 150});
}

TEST_F(RectTransformTest, ScaleAndTurnActAboutThePivot) {
    auto& r = *Element("Button", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}})
                   .GetComponent<RectTransform>();
    r.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
    Ui().Layout();
    // The pivot at (200, 100) stays put while the size halves to 50 x 25.
    test::ExpectRect(r, {200, 100}, {250, 125});

    r.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    r.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    Ui().Layout();
    // The corners turn with the element, so index 3 is still its own lower-right corner, wherever
    // that ends up on the screen.
    const auto corners = r.ScreenCorners();
    // Turned a quarter about the pivot at (200, 100): the lower-right corner (100, 0) comes to (0, 100).
    EXPECT_NEAR(corners[3].x, 200.0f, 1e-3f);
    EXPECT_NEAR(corners[3].y, 200.0f, 1e-3f);
    // The turned rectangle spans x 150 to 200 and y 100 to 200. The first point lies only in it,
    // the second only in the rectangle before the turn.
    EXPECT_TRUE(r.ContainsScreenPoint({180.0f, 150.0f}));
    EXPECT_FALSE(r.ContainsScreenPoint({220.0f, 110.0f}));
}

TEST_F(RectTransformTest, TheTransformAndTheAnchoredPositionStayInStep) {
    auto& r = *Element("Gate", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}})
                   .GetComponent<RectTransform>();
    Ui().Layout();
    // Code that shakes the element through its Transform moves its rectangle...
    Transform& t = r.GetTransform();
    t.SetLocalPosition({4.0f, 0.0f, 0.0f});
    // With anchors and pivots in the middle, the local position and the anchored position are the
    // same numbers. The value is read before the next Layout, so the two must agree without it.
    EXPECT_EQ(r.AnchoredPosition(), glm::vec2(4.0f, 0.0f));
    Ui().Layout();
    test::ExpectRect(r, {154, 50}, {254, 150});
    // ...and a new anchored position shows in the Transform at once.
    r.SetAnchoredPosition({0.0f, -30.0f});
    EXPECT_EQ(glm::vec2(t.LocalPosition()), glm::vec2(0.0f, -30.0f));
    Ui().Layout();
    test::ExpectRect(r, {150, 20}, {250, 120});
}

TEST_F(RectTransformTest, ARectangleScaledToNothingHoldsNoPoint) {
    auto& r = *Element("Popped", nullptr).GetComponent<RectTransform>();
    r.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    Ui().Layout();
    // With a scale of zero there is no way back from screen to local coordinates, so the result is
    // empty even for the element's own centre.
    EXPECT_FALSE(r.ScreenToLocal({200.0f, 100.0f}).has_value());
    EXPECT_FALSE(r.ContainsScreenPoint({200.0f, 100.0f}));
}

} // namespace
} // namespace wb
