#include "GlContext.h"

#include "platform/render/Image.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace wb::render {
namespace {

constexpr const char* FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

/// Ink (summed darkness) of the image's rows [from, to), counted from the top.
long Ink(const Image& image, int from, int to) {
    long sum = 0;
    for (int y = from; y < to; ++y)
        for (int x = 0; x < image.width; ++x)
            sum += 255 - image.At(x, y)[0];
    return sum;
}

// A glyph rasterised the way the interface toolkit does it (one-channel coverage, rows from the
// top) and drawn as a dark label: a "T" must show its bar at the top of the screen.
TEST(RenderText, AGlyphAtlasUploadedTopRowFirstShowsUpright) {
    std::ifstream in(FONT, std::ios::binary);
    if (!in)
        GTEST_SKIP() << "no DejaVu font here";
    const std::vector<unsigned char> font((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    ASSERT_TRUE(stbtt_InitFont(&info, font.data(), 0));
    int w = 0, h = 0;
    unsigned char* glyph = stbtt_GetCodepointBitmap(&info, 0, stbtt_ScaleForPixelHeight(&info, 48.0f), 'T',
                                                    &w, &h, nullptr, nullptr);
    ASSERT_NE(glyph, nullptr);

    test::GlContext gl;
    WB_REQUIRE_GL(gl, 64, 64);
    Renderer& r = *gl.renderer;
    const TextureId atlas = r.Canvas().UploadTexture(w, h, TextureFormat::R8, glyph);
    stbtt_FreeBitmap(glyph, nullptr);

    r.BeginFrame(64, 64);
    RenderQueue nothing;
    ViewClear white;
    white.background = {1, 1, 1, 1};
    r.DrawView(CameraView({}, {1, 0, 0, 0}, {}, {0, 0, 64, 64}), white, {}, nothing);
    r.Canvas().DrawQuad(Rect{0, 0, 64, 64}, {0, 0, 0, 1}, atlas);
    r.EndFrame();

    Image shot;
    ASSERT_TRUE(r.Capture(shot));
    SavePng(shot, (std::filesystem::path(testing::TempDir()) / "render_text.png").string());
    const long top = Ink(shot, 0, 12);
    const long bottom = Ink(shot, 52, 64);
    EXPECT_GT(top, 3 * bottom) << "the bar of the T is at the top";
    EXPECT_GT(Ink(shot, 0, 64), 0);
    EXPECT_EQ(shot.At(2, 60)[0], 255) << "no ink beside the stem";
}

} // namespace
} // namespace wb::render
