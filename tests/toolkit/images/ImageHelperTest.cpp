/*
 * Runs the picture operations on tiny pictures drawn as text and compares the results as text, so
 * that a failure shows the shape itself. Draw turns letters into a texture, the operation works on
 * it, and Read turns the result back, with a space for a pixel of alpha 0. Where a value lies
 * between the letters, the tests set and read single pixels, with a small tolerance for colours.
 * Some operations return a new picture and others change the one passed in, so the checks look at
 * the return value or at the argument accordingly.
 */
#include "toolkit/images/ImageHelper.h"
#include "PictureArt.h"
#include "support/LogRecorder.h"

#include <gtest/gtest.h>

namespace wb::test {
namespace {

using Art = std::vector<std::string>;
const Color RED{1, 0, 0, 1};

struct FloodCase {
    const char* name;
    Art picture;
    // When set, a lone pixel of the outline colour is cleared along with the background. The two
    // stray-pixel cases differ in this flag and its result alone.
    bool clearOncePoints;
    Art expected;
};

class FloodTable : public ::testing::TestWithParam<FloodCase> {};

TEST_P(FloodTable, TheFloodFromTheCornersStopsAtTheOutline) {
    const FloodCase& c = GetParam();
    // The same picture runs in both formats because a cleared pixel can be told by its alpha only
    // in RGBA32. In RGB24 it reads back as black, so a flood that looked for clear pixels to know
    // where it has been could go round for ever.
    for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
        const Texture2D out = ImageHelper::RemoveBackground2(Draw(c.picture, format), RED, c.clearOncePoints);
        if (format == TextureFormat::RGBA32)
            EXPECT_EQ(Read(out), c.expected);
        else
            // Three channels have no clear: cleared pixels read opaque black, and the flood still ends.
            EXPECT_EQ(Read(out)[0][0], 'k');
    }
}

// In the closed case the six white pixels inside have no path to a corner and stay. In the gap
// case the outline is open at the top, so the flood runs down the middle column and clears both
// pixels there. The stray pixel has no red neighbour, diagonals included.
INSTANTIATE_TEST_SUITE_P(Cases, FloodTable,
                         ::testing::Values(FloodCase{"ClosedOutlineKeepsItsInside",
                                                     {".......", //
                                                      ".#####.", //
                                                      ".#...#.", //
                                                      ".#...#.", //
                                                      ".#####.", //
                                                      "......."},
                                                     false,
                                                     {"       ", //
                                                      " ##### ", //
                                                      " #...# ", //
                                                      " #...# ", //
                                                      " ##### ", //
                                                      "       "}},
                                           FloodCase{"StrayPixelStaysWithoutClearOncePoints",
                                                     {".......", //
                                                      ".#.....", //
                                                      "...###.", //
                                                      "...#.#.", //
                                                      "...###.", //
                                                      "......."},
                                                     false,
                                                     {"       ", //
                                                      " #     ", //
                                                      "   ### ", //
                                                      "   #.# ", //
                                                      "   ### ", //
                                                      "       "}},
                                           FloodCase{"StrayPixelGoesWithClearOncePoints",
                                                     {".......", //
                                                      ".#.....", //
                                                      "...###.", //
                                                      "...#.#.", //
                                                      "...###.", //
                                                      "......."},
                                                     true,
                                                     {"       ", //
                                                      "       ", //
                                                      "   ### ", //
                                                      "   #.# ", //
                                                      "   ### ", //
                                                      "       "}},
                                           FloodCase{"GapInTheOutlineLetsTheFloodIn",
                                                     {".....", //
                                                      ".#.#.", //
                                                      ".#.#.", //
                                                      ".###.", //
                                                      "....."},
                                                     false,
                                                     {"     ", //
                                                      " # # ", //
                                                      " # # ", //
                                                      " ### ", //
                                                      "     "}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ImageHelper, EdgeSweepsClearUpToTheOutlineAndCarryTheHolesToTheSource) {
    // The outline's corners touch only diagonally, and that is enough: seen from the left, right,
    // top or bottom edge, each inner white pixel has a red one in front of it.
    Texture2D mask = Draw({"......", //
                           "..##..", //
                           ".#..#.", //
                           "..##..", //
                           "......"});
    // All black, with no outline of its own, so the holes in it can only come from the mask.
    Texture2D source = Draw({"kkkkkk", "kkkkkk", "kkkkkk", "kkkkkk", "kkkkkk"});
    ImageHelper::RemoveBackground(mask, RED, source);
    const Art expected{"      ", //
                       "  ##  ", //
                       " #..# ", //
                       "  ##  ", //
                       "      "};
    EXPECT_EQ(Read(mask), expected);
    EXPECT_EQ(Read(source), (Art{"      ", "  kk  ", " kkkk ", "  kk  ", "      "}));
}

TEST(ImageHelper, ACircleOfRadiusTwoFillsRowsOfHalfWidthZeroOneTwoOneZero) {
    Texture2D source(7, 7);
    source.SetPixel(3, 3, RED);
    // The shape is that of dx * dx + dy * dy <= 4: one row off the centre, dx = 1 fits (1 + 1) and
    // dx = 2 does not (4 + 1), hence rows of 1, 3, 5, 3 and 1 pixels. The centre itself turns from
    // red to white.
    const Texture2D out = ImageHelper::TextureFillCircles2(source, RED, {1, 1, 1, 1}, 2, false);
    EXPECT_EQ(Read(out), (Art{"       ", //
                              "   .   ", //
                              "  ...  ", //
                              " ..... ", //
                              "  ...  ", //
                              "   .   ", //
                              "       "}));
    // Cut at the picture's edge without harm.
    const Texture2D corner = ImageHelper::TextureFillCircles2(Draw({"# ", "  "}), RED, RED, 2, false);
    // The centre is the top left pixel. The farthest of the other three lies at 1 + 1 = 2, within
    // 4, so the whole picture fills.
    EXPECT_EQ(Read(corner), (Art{"##", "##"}));
}

TEST(ImageHelper, ContoursOfAUniformPictureAreBlackAndADarkDotGetsARing) {
    const Texture2D uniform =
        ImageHelper::TextureToContours(Draw({".....", ".....", ".....", ".....", "....."}));
    // The border counts too: pixels with fewer than four neighbours must not light up as if they
    // lay beside something dark.
    EXPECT_EQ(Read(uniform), (Art{"kkkkk", "kkkkk", "kkkkk", "kkkkk", "kkkkk"}));
    EXPECT_EQ(uniform.Format(), TextureFormat::RGB24);

    // The Laplacian of a dark dot on white: the dot's four neighbours light up, the rest stays black.
    const Texture2D dot = ImageHelper::TextureToContours(Draw({".....", ".....", "..k..", ".....", "....."}));
    // With a weight of 4 at the centre and -1 at each side, a neighbour of the dot sums to 4 - 3 =
    // 1, which is white. The dot gives 0 - 4 = -4 and ends as black, and a diagonal pixel gives 4
    // - 4 = 0.
    EXPECT_EQ(Read(dot), (Art{"kkkkk", "kk.kk", "k.k.k", "kk.kk", "kkkkk"}));
}

TEST(ImageHelper, BrightnessCutLogsTheRangeAndFlattensWhatLiesAbove) {
    // Has to exist before the call whose message it is to count.
    LogRecorder log;
    Texture2D in(3, 1);
    in.SetPixel(0, 0, {0, 0, 0, 1});
    in.SetPixel(1, 0, {0.2f, 0.2f, 0.2f, 1});
    in.SetPixel(2, 0, {1, 1, 1, 1});
    const Texture2D out = ImageHelper::TextureToContours2(in, 0.5f);
    EXPECT_EQ(log.Count(log::Level::Info, "LOW: 0, HIGH: 1"), 1);
    // 0.2 lies under the cut of 0.5 and stays, while 1 lies above it and becomes 0.5. The
    // tolerance is less than one step of an eight-bit channel, 1/255 or about 0.0039.
    EXPECT_NEAR(out.GetPixel(1, 0).r, 0.2f, 0.003f);
    EXPECT_NEAR(out.GetPixel(2, 0).g, 0.5f, 0.003f);
}

TEST(ImageHelper, GreyscaleAveragesTheChannelsAndNoPictureGivesNone) {
    EXPECT_FALSE(ImageHelper::TextureToBW(nullptr));
    // A width of 0 is enough to make a picture empty, whatever its height.
    const Texture2D empty(0, 4);
    EXPECT_FALSE(ImageHelper::TextureToBW(&empty));
    Texture2D in(1, 1);
    // The mean is (0.6 + 0.3 + 0) / 3 = 0.3. The common luma weights 0.299, 0.587 and 0.114 would
    // give about 0.36, so these channels tell the two methods apart. The alpha of 0.5 must come
    // out as 1.
    in.SetPixel(0, 0, {0.6f, 0.3f, 0.0f, 0.5f});
    const auto grey = ImageHelper::TextureToBW(&in);
    ASSERT_TRUE(grey);
    const Color c = grey->GetPixel(0, 0);
    EXPECT_NEAR(c.r, 0.3f, 0.003f);
    EXPECT_NEAR(c.b, 0.3f, 0.003f);
    EXPECT_EQ(c.a, 1.0f);
}

TEST(ImageHelper, AlphaCopiesOnlyTheZerosWhenAsked) {
    const Texture2D src = Draw({"# ", " #"});
    Texture2D all = Draw({"kk", "kk"});
    Texture2D zeros = Draw({"kk", "kk"});
    // The source alphas are 0 or 1 and the targets are opaque, so both modes must agree here. They
    // part at the half alpha below.
    ImageHelper::CopyAlpha(src, all, false);
    ImageHelper::CopyAlpha(src, zeros, true);
    EXPECT_EQ(Read(all), (Art{"k ", " k"}));
    EXPECT_EQ(Read(zeros), (Art{"k ", " k"}));

    Texture2D halfSrc(1, 1);
    halfSrc.SetPixel(0, 0, {0, 0, 0, 0.5f});
    Texture2D keep = Draw({"k"});
    // 0.5 is not 0, so the target keeps its own alpha of 1.
    ImageHelper::CopyAlpha(halfSrc, keep, true);
    EXPECT_EQ(keep.GetPixel(0, 0).a, 1.0f);
    // Only the colour is inverted: had alpha gone from 1 to 0 as well, both pixels would read as
    // spaces.
    EXPECT_EQ(Read(ImageHelper::InvertColors(Draw({"k."}))), (Art{".k"}));
}

} // namespace
} // namespace wb::test
