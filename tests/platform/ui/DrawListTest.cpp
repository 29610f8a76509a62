/*
 * Checks the quads that BuildDrawList makes from the object tree: their order, colour, corners,
 * texture and uv. A test sets up elements with the fixture's Element and Picture, builds the list
 * and compares it with figures worked out on the 400 x 200 canvas. Some tests then change a
 * component and build again, so the second list has to follow the change.
 */
#include "UiFixture.h"

#include "platform/ui/CanvasGroup.h"

namespace wb {
namespace {

class DrawListTest : public test::UiFixture {};

TEST_F(DrawListTest, ParentsAreDrawnUnderChildrenAndHiddenBranchesNotAtAll) {
    GameObject& panel = Picture("Panel", nullptr, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}).Owner();
    Picture("Icon", &panel).color = {1.0f, 0.0f, 0.0f, 1.0f};
    GameObject& hidden = Picture("Hidden", nullptr).Owner();
    hidden.SetActive(false);
    const UiDrawList& list = Ui().BuildDrawList();
    ASSERT_EQ(list.quads.size(), 2u);
    EXPECT_EQ(list.quads[0].corners[0], glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(list.quads[1].color, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(list.screenWidth, 400);
    EXPECT_EQ(list.screenHeight, 200);
}

// Card sits under both groups and comes out at 0.8 * 0.5 * 0.5 = 0.2; Background has only Popup's
// group above it and stays at 0.5. Body was added to Popup first, so its Card is quads[0].
TEST_F(DrawListTest, CanvasGroupsMultiplyTheirAlphaDownTheHierarchy) {
    GameObject& popup = Element("Popup", nullptr);
    popup.AddComponent<CanvasGroup>().alpha = 0.5f;
    GameObject& body = Element("Body", &popup);
    body.AddComponent<CanvasGroup>().alpha = 0.5f;
    Picture("Card", &body).color = {1.0f, 1.0f, 1.0f, 0.8f};
    Picture("Background", &popup);
    const UiDrawList& list = Ui().BuildDrawList();
    ASSERT_EQ(list.quads.size(), 2u);
    EXPECT_NEAR(list.quads[0].color.a, 0.2f, 1e-6f);
    EXPECT_NEAR(list.quads[1].color.a, 0.5f, 1e-6f);
    // A fully faded branch costs nothing to draw, yet still takes presses.
    popup.GetComponent<CanvasGroup>()->alpha = 0.0f;
    EXPECT_TRUE(Ui().BuildDrawList().quads.empty());
    // Card and Background are 100 x 100 around the canvas centre, so this point lies on them
    // although neither gives a quad.
    EXPECT_NE(Ui().Raycast(Window({200.0f, 100.0f})), nullptr);
}

TEST_F(DrawListTest, FillAmountShowsTheLeftShareOfTheImage) {
    Image& bar = Picture("Life", nullptr, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 20}});
    bar.sprite = "Circle";
    bar.fillAmount = 0.25f;
    const UiDrawList& list = Ui().BuildDrawList();
    ASSERT_EQ(list.quads.size(), 1u);
    const UiQuad& q = list.quads[0];
    // A quarter of 200 units is 50. The uv width is cut by the same share, so the image is cropped
    // and not squeezed.
    EXPECT_NEAR(q.corners[1].x - q.corners[0].x, 50.0f, 1e-4f);
    const glm::vec4 whole = Ui().Atlas().BuiltInSprites()[1].second.uv;
    EXPECT_NEAR(q.uv.z, 0.25f * whole.z, 1e-6f);
    EXPECT_EQ(q.uv.y, whole.y);
    bar.fillAmount = 0.0f;
    EXPECT_TRUE(Ui().BuildDrawList().quads.empty());
}

TEST_F(DrawListTest, ARoundedRectangleKeepsItsCornersWhateverItsSize) {
    Image& panel = Picture("Panel", nullptr, {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {300, 120}});
    panel.sprite = "RoundedRect";
    const UiDrawList& list = Ui().BuildDrawList();
    // Three columns by three rows: four corners, four edges and the middle.
    ASSERT_EQ(list.quads.size(), 9u);
    // The lower-left corner piece is 25 units square at the panel's corner.
    EXPECT_EQ(list.quads[0].corners[0], glm::vec2(10.0f, 10.0f));
    EXPECT_EQ(list.quads[0].corners[2], glm::vec2(35.0f, 35.0f));
    // Smaller than its corners, the corners shrink to fit.
    panel.Owner().GetComponent<RectTransform>()->SetSizeDelta({20.0f, 20.0f});
    const UiDrawList& small = Ui().BuildDrawList();
    // Two 25-unit corners do not fit into 20, so each becomes 10 wide: the first runs from 10 to
    // 20, and no room is left for edges or a middle.
    EXPECT_EQ(small.quads.size(), 4u);
    EXPECT_EQ(small.quads[0].corners[2], glm::vec2(20.0f, 20.0f));
}

TEST_F(DrawListTest, SpritesAddedAtRunTimeHaveTheirOwnTexture) {
    // A 2 x 2 image at four bytes a pixel takes the 16 bytes given here.
    Ui().AddSprite("sprites/guns/Uzi.png", 2, 2, std::vector<std::uint8_t>(16, 255));
    Image& icon = Picture("Icon", nullptr);
    icon.sprite = "sprites/guns/Uzi.png";
    const UiDrawList& list = Ui().BuildDrawList();
    ASSERT_EQ(list.quads.size(), 1u);
    EXPECT_EQ(list.quads[0].texture, 1u);
    EXPECT_EQ(list.quads[0].uv, glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(Ui().SpriteImages().at(0).name, "sprites/guns/Uzi.png");
}

} // namespace
} // namespace wb
