/*
 * Draws a small scene through the real renderer on an offscreen GL context, reads the picture back
 * and looks at single pixels. The scene goes through a queue and a camera view, and two images are
 * then laid over it in screen coordinates. The same test runs once for each kind of context and is
 * skipped where none can be created. Colours are compared with loose limits, as lighting changes
 * them.
 */
#include "GlContext.h"

#include "platform/core/MathUtil.h"
#include "platform/render/Image.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace wb::render {
namespace {

struct Rgb {
    int r, g, b;
};

// Image rows run from the top while the test counts from the bottom: in a picture 120 high, y 62
// is row 57.
Rgb PixelAt(const Image& image, int x, int yFromBottom) {
    const std::uint8_t* p = image.At(x, image.height - 1 - yFromBottom);
    return {p[0], p[1], p[2]};
}

void Save(const Image& image, const char* name) {
    const std::string path = (std::filesystem::path(testing::TempDir()) / name).string();
    SavePng(image, path);
    // Puts the picture's path into the test report, so a failed run can be looked at.
    testing::Test::RecordProperty("capture", path);
}

DrawItem Item(const Renderer& r, const char* mesh, const glm::mat4& model, const Color& color,
              Shading shading = Shading::Lit, Blend blend = Blend::Opaque) {
    DrawItem item;
    item.model = model;
    item.color = color;
    item.centre = glm::vec3(model[3]);
    // The radius does not follow the model's scale; the factor 12 leaves ample room for the scales
    // of 3 and 2 used here, so the items are not culled by mistake.
    item.radius = r.Info(r.FindMesh(mesh)).radius * 12.0f;
    item.mesh = r.FindMesh(mesh);
    item.shading = shading;
    item.blend = blend;
    return item;
}

// A red box on a tiled ground seen from above and behind, a blue image in the top-left
// corner and a white glyph-style (one channel) image in the top-right corner.
// Desktop GL 3.3 core and GLES 3.0 run the same shaders and must show the same picture.
class RenderPixels : public testing::TestWithParam<bool> {};

TEST_P(RenderPixels, SceneWithBoxGroundAndImagesShowsEachWhereItBelongs) {
    test::GlContext gl;
    WB_REQUIRE_GL(gl, 160, 120, GetParam());
    Renderer& r = *gl.renderer;

    // The direction from the eye to the origin is -eye, so the box lands near the middle of the
    // picture.
    const glm::vec3 eye{0.0f, 8.0f, -6.0f};
    const CameraView view(eye, math::LookRotation(-eye), Lens{}, {0, 0, 160, 120});
    RenderQueue queue;
    queue.Add(Item(r, "Plane", glm::scale(glm::mat4(1.0f), glm::vec3(3.0f)), {0.55f, 0.62f, 0.5f, 1.0f},
                   Shading::Ground));
    // The scale applies first and the shift after it, so the box is lifted by 0.5 and not by 1.
    queue.Add(Item(r, "Box",
                   glm::translate(glm::mat4(1.0f), {0.0f, 0.5f, 0.0f}) *
                       glm::scale(glm::mat4(1.0f), glm::vec3(2.0f)),
                   {0.9f, 0.1f, 0.1f, 1.0f}));

    const std::uint8_t blue[4] = {20, 40, 230, 255};
    const TextureId image = r.Canvas().UploadTexture(1, 1, TextureFormat::Rgba8, blue);
    // One byte a pixel, all at full coverage, so the glyph quad must show its white tint undimmed.
    const std::uint8_t coverage[4] = {255, 255, 255, 255};
    const TextureId glyph = r.Canvas().UploadTexture(2, 2, TextureFormat::R8, coverage);

    r.BeginFrame(160, 120);
    r.DrawView(view, {}, {}, queue);
    // The image spans x 4 to 24 and y 96 to 116, so the pixel (14, 106) read below is its middle;
    // for the glyph it is (146, 106).
    r.Canvas().DrawQuad(Rect{4, 96, 20, 20}, {1, 1, 1, 1}, image);
    r.Canvas().DrawQuad(Rect{136, 96, 20, 20}, {1, 1, 1, 1}, glyph);
    r.EndFrame();

    Image shot;
    ASSERT_TRUE(r.Capture(shot));
    Save(shot, GetParam() ? "render_pixels_gles.png" : "render_pixels.png");
    ASSERT_EQ(shot.width, 160);
    ASSERT_EQ(shot.height, 120);

    const Rgb box = PixelAt(shot, 80, 62);
    EXPECT_GT(box.r, 120);
    EXPECT_LT(box.g, 60);
    EXPECT_LT(box.b, 60);

    const Rgb ground = PixelAt(shot, 20, 10);
    EXPECT_GT(ground.g, ground.b) << "the ground is green-grey";
    EXPECT_GT(ground.g, 80);
    EXPECT_LT(std::abs(ground.r - ground.g), 60);

    const Rgb blueImage = PixelAt(shot, 14, 106);
    EXPECT_LT(blueImage.r, 40);
    EXPECT_GT(blueImage.b, 200);

    const Rgb white = PixelAt(shot, 146, 106);
    EXPECT_GT(white.r, 240);
    EXPECT_GT(white.g, 240);
    EXPECT_GT(white.b, 240);
}

// The parameter is passed on as the `gles` flag of the context.
INSTANTIATE_TEST_SUITE_P(Contexts, RenderPixels, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Gles3" : "Gl33Core";
                         });

} // namespace
} // namespace wb::render
