/*
 * Checks text from the font up: glyph widths, line breaking, alignment in a box, and the quads
 * that a Text component adds to the draw list. The lower-level tests call MeasureLine and
 * LayoutText on the loaded face directly, while the later ones go through BuildDrawList. Expected
 * widths are measured with the same face and not written as numbers, so the tests do not depend on
 * exact glyph metrics.
 */
#include "UiFixture.h"

#include "platform/ui/Text.h"
#include "support/LogRecorder.h"

#include <algorithm>
#include <set>

namespace wb {
namespace {

class TextTest : public test::UiFixture {
protected:
    // gtest's ASSERT macros cannot be used in a constructor, so a font that fails to load is
    // reported here but the test body still runs.
    TextTest() { EXPECT_TRUE(Ui().LoadFont({FontPath(), ""})); }
    const ui::FontFace& Face() { return *Ui().Atlas().Face(false); }

    std::vector<ui::PlacedGlyph> Lay(const std::string& text, TextAlignment alignment, glm::vec2 box,
                                     bool wrap = true) {
        std::vector<ui::PlacedGlyph> out;
        // The font size is fixed at 32, which is why the tests measure their expected widths at 32
        // as well.
        ui::LayoutText(Face(), text, {32.0f, alignment, wrap, 1.0f}, box, out);
        return out;
    }
    // Glyphs on one line share exactly the same pen height, so the size of this set is the number
    // of lines.
    static std::set<float> Baselines(const std::vector<ui::PlacedGlyph>& glyphs) {
        std::set<float> ys;
        for (const auto& g : glyphs)
            ys.insert(g.pen.y);
        return ys;
    }
};

TEST_F(TextTest, MeasuresGrowWithTheGlyphsAndTheSize) {
    const float wide = ui::MeasureLine(Face(), "WWWW", 32.0f);
    const float narrow = ui::MeasureLine(Face(), "iiii", 32.0f);
    EXPECT_GT(wide, 2.0f * narrow);
    // Width grows in proportion to the size, so doubling 32 to 64 doubles the line.
    EXPECT_NEAR(ui::MeasureLine(Face(), "WWWW", 64.0f), 2.0f * wide, 1e-3f);
    // A line is its words and the space between them.
    EXPECT_NEAR(ui::MeasureLine(Face(), "Exp 10", 32.0f),
                ui::MeasureLine(Face(), "Exp", 32.0f) + ui::MeasureLine(Face(), " ", 32.0f) +
                    ui::MeasureLine(Face(), "10", 32.0f),
                1.0f);
    // Readable sizes: a 32-unit capital is about two thirds of its em tall.
    EXPECT_GT(Face().Ascent(32.0f), 20.0f);
    EXPECT_LT(Face().Ascent(32.0f), 32.0f);
    EXPECT_EQ(ui::MeasureLine(Face(), "", 32.0f), 0.0f);
    // Latin-1 and the usual typographic marks have glyphs of their own; other scripts fall back to '?'.
    EXPECT_NE(ui::FontFace::Slot(U'é'), ui::FontFace::Slot(U'?'));
    EXPECT_NE(ui::FontFace::Slot(U'\u2014'), ui::FontFace::Slot(U'?'));
    EXPECT_GT(ui::MeasureLine(Face(), "\u2014", 32.0f), ui::MeasureLine(Face(), "-", 32.0f));
    EXPECT_EQ(ui::FontFace::Slot(U'\u4e2d'), ui::FontFace::Slot(U'?'));
}

TEST_F(TextTest, LinesBreakAtSpacesToFitTheBox) {
    const float word = ui::MeasureLine(Face(), "three", 32.0f);
    // The box is one unit wider than "three", so each word gets a line of its own. The next cases
    // show one line when there is room, one line in a box of 10 with wrapping off, and a line feed
    // that breaks whatever the width.
    EXPECT_EQ(Baselines(Lay("one two three", TextAlignment::UpperLeft, {word + 1.0f, 200.0f})).size(), 3u);
    EXPECT_EQ(Baselines(Lay("one two three", TextAlignment::UpperLeft, {1000.0f, 200.0f})).size(), 1u);
    EXPECT_EQ(Baselines(Lay("one two three", TextAlignment::UpperLeft, {10.0f, 200.0f}, false)).size(), 1u);
    EXPECT_EQ(Baselines(Lay("Killed:\n12", TextAlignment::UpperLeft, {1000.0f, 200.0f})).size(), 2u);
    // A word longer than the line is cut where it overflows.
    EXPECT_GE(Baselines(Lay("Supercalifragilistic", TextAlignment::UpperLeft, {100.0f, 200.0f})).size(), 3u);
}

TEST_F(TextTest, AlignmentPlacesTheBlockInTheBox) {
    const glm::vec2 box{400.0f, 200.0f};
    const float width = ui::MeasureLine(Face(), "Wave 5/12", 32.0f);
    const auto left = Lay("Wave 5/12", TextAlignment::UpperLeft, box);
    const auto centre = Lay("Wave 5/12", TextAlignment::MiddleCenter, box);
    const auto right = Lay("Wave 5/12", TextAlignment::LowerRight, box);
    EXPECT_NEAR(left.front().pen.x, 0.0f, 1e-4f);
    // The free space, box width less line width, is split evenly for centred text and put wholly
    // on the left for right-aligned text.
    EXPECT_NEAR(centre.front().pen.x, 0.5f * (box.x - width), 1e-3f);
    EXPECT_NEAR(right.front().pen.x, box.x - width, 1e-3f);
    // Upper lines hang from the top, lower ones stand on the bottom, middle ones sit between.
    const float ascent = Face().Ascent(32.0f);
    // Heights count up from the bottom of the box: the pen is on the baseline, the ascent reaches
    // the top of the line and the descent its bottom. The first line must hang within one line
    // height of the top without sticking out.
    EXPECT_LT(left.front().pen.y + ascent, box.y + 1e-3f);
    EXPECT_GT(left.front().pen.y, box.y - Face().LineHeight(32.0f));
    EXPECT_GT(right.front().pen.y + Face().Descent(32.0f), -1e-3f);
    // With a single line, the middle baseline is halfway between the upper and the lower one.
    EXPECT_NEAR(centre.front().pen.y, 0.5f * (left.front().pen.y + right.front().pen.y), 1e-3f);
}

TEST_F(TextTest, ALabelDrawsOneQuadPerVisibleGlyphInsideItsRectangle) {
    auto& label =
        Element("KilledValue", nullptr, {{0, 0}, {0, 0}, {0, 0}, {20, 20}, {360, 60}}).AddComponent<Text>();
    label.text = "Killed: 12";
    label.alignment = TextAlignment::MiddleCenter;
    label.color = {1.0f, 0.9f, 0.2f, 1.0f};
    const UiDrawList& list = Ui().BuildDrawList();
    // "Killed: 12" has ten characters, and the space gives no quad.
    ASSERT_EQ(list.quads.size(), 9u);
    for (const UiQuad& q : list.quads) {
        EXPECT_EQ(q.color, glm::vec4(1.0f, 0.9f, 0.2f, 1.0f));
        EXPECT_EQ(q.texture, UI_ATLAS_TEXTURE);
        for (const glm::vec2& c : q.corners) {
            EXPECT_GT(c.x, 20.0f);
            EXPECT_LT(c.x, 380.0f);
            EXPECT_GT(c.y, 20.0f);
            EXPECT_LT(c.y, 80.0f);
        }
        // Every glyph samples something inked in the atlas.
        const auto& atlas = Ui().Atlas();
        // uv holds x, y, width and height as shares of the atlas. This is the pixel column through
        // the middle of the glyph; the loop below keeps the strongest value in it, so a quad that
        // points at an empty part of the atlas fails.
        const int x = static_cast<int>((q.uv.x + 0.5f * q.uv.z) * static_cast<float>(atlas.Width()));
        int inked = 0;
        for (int y = static_cast<int>(q.uv.y * static_cast<float>(atlas.Height()));
             y < static_cast<int>((q.uv.y + q.uv.w) * static_cast<float>(atlas.Height())); ++y)
            inked = std::max<int>(inked, atlas.Pixels()[static_cast<std::size_t>(y * atlas.Width() + x)]);
        EXPECT_GT(inked, 128);
    }
    // Changing the text lays it out again.
    label.text = "Killed: 1";
    EXPECT_EQ(Ui().BuildDrawList().quads.size(), 8u);
}

TEST_F(TextTest, BoldWithoutABoldFaceIsDrawnThicker) {
    auto& label =
        Element("Title", nullptr, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}).AddComponent<Text>();
    label.text = "Boss";
    label.bold = true;
    // Four letters take two quads each while there is no bold face. Once one is loaded, the same
    // label needs one quad a letter.
    EXPECT_EQ(Ui().BuildDrawList().quads.size(), 8u);
    ASSERT_TRUE(Ui().LoadFont({FontPath(), "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}));
    EXPECT_EQ(Ui().BuildDrawList().quads.size(), 4u);
}

TEST_F(TextTest, WithoutAFontTextIsNotDrawnAndTheRestIs) {
    // Has to exist before the load, so that it catches the error message.
    test::LogRecorder logs;
    // The constructor has already loaded a working font, so the failed load must also stop text
    // from being drawn with that one.
    EXPECT_FALSE(Ui().LoadFont({"/nonexistent/DejaVuSans.ttf", ""}));
    EXPECT_EQ(logs.Count(log::Level::Error, "Font: cannot read /nonexistent/DejaVuSans.ttf"), 1);
    Element("Label", nullptr).AddComponent<Text>().text = "Hello";
    Picture("Panel", nullptr);
    // Only Panel's image is left; the label adds nothing and does not stop the rest.
    EXPECT_EQ(Ui().BuildDrawList().quads.size(), 1u);
}

} // namespace
} // namespace wb
