/*
 * Draws one offscreen frame of a small scene built in code, a red box seen by a camera and a blue
 * canvas panel with a white label, then judges it by the colours of captured pixels. World and
 * interface share that frame, so a pass shows that neither hides the other. Samples go through a
 * helper that counts rows from the bottom, as the camera's screen points do. The test is skipped
 * when no render host can be opened.
 */
#include "app/InterfaceView.h"

#include "platform/core/MathUtil.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderHost.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace wb::app {
namespace {

// Without WB_ASSETS the relative path "assets" is used, which depends on the working directory.
std::filesystem::path Assets() {
    const char* env = std::getenv("WB_ASSETS");
    return env ? env : "assets";
}

/// The world and the interface drawn together the way a windowed run draws them.
TEST(InterfacePixels, BoxImageAndTextLabelShowWhereTheyBelong) {
    constexpr int W = 360, H = 640;
    Engine engine{3};
    auto host = RenderHost::Open(engine, render::WindowSettings::Offscreen(W, H));
    if (!host)
        GTEST_SKIP() << "no OpenGL context can be created here";
    InterfaceView view(engine, *host, Assets());

    GameObject& rig = engine.CreateObject("Camera");
    rig.GetTransform().SetPosition({0.0f, 10.0f, -6.0f});
    // The negated position is the direction from the camera to the origin, so the origin stays in
    // the middle of the view if the camera is moved.
    rig.GetTransform().SetRotation(math::LookRotation(-rig.GetTransform().Position()));
    auto& camera = rig.AddComponent<Camera>();
    engine.CreateObject("Sun").AddComponent<Light>();
    engine.CreateObject("Box").AddComponent<MeshRenderer>("Box", Color{0.9f, 0.1f, 0.1f, 1.0f});

    GameObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    // A blue panel across the top, a white label on it.
    GameObject& panel = engine.CreateObject("Panel", &canvas.GetTransform());
    auto& panelRect = panel.AddComponent<RectTransform>();
    // Anchors are fractions of the parent and the zero size delta adds nothing to them, so the
    // panel spans the full width and the top fifth: of 640 rows, those from 512 up.
    panelRect.SetAnchors({0.0f, 0.8f}, {1.0f, 1.0f});
    panelRect.SetSizeDelta({0.0f, 0.0f});
    panel.AddComponent<Image>().color = {0.1f, 0.2f, 0.95f, 1.0f};
    GameObject& label = engine.CreateObject("Label", &panel.GetTransform());
    auto& labelRect = label.AddComponent<RectTransform>();
    labelRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    labelRect.SetSizeDelta({0.0f, 0.0f});
    auto& text = label.AddComponent<Text>();
    text.text = "WAVE 1";
    text.fontSize = 120.0f;
    text.color = {1.0f, 1.0f, 1.0f, 1.0f};

    engine.Frame(1.0f / 60.0f);
    render::Image shot;
    ASSERT_TRUE(host->GetRenderer().Capture(shot));
    render::SavePng(shot, (std::filesystem::path(testing::TempDir()) / "interface_pixels.png").string());

    // The image's row 0 is its top row, so a height counted from the bottom is flipped: 0 reads
    // row 639 and 540 reads row 99.
    auto at = [&](int x, int yFromBottom) { return shot.At(x, H - 1 - yFromBottom); };
    const glm::vec3 box = camera.WorldToScreenPoint({0.0f, 0.5f, 0.0f});
    const std::uint8_t* boxPixel = at(static_cast<int>(box.x), static_cast<int>(box.y));
    // The bytes widen to int before the addition, so the margin cannot wrap past 255.
    EXPECT_GT(boxPixel[0], boxPixel[2] + 60) << "the box is red";

    // The panel is blue below the label; the label's letters, at its top left, are white.
    const std::uint8_t* panelPixel = at(W - 4, H - 100);
    // The sample at x 356, 540 rows up, lies inside the panel's band and at the right edge, away
    // from the letters.
    EXPECT_GT(panelPixel[2], panelPixel[0] + 100) << "the panel is blue";
    int white = 0;
    // This covers rows 590 to 629 of the left half. A pixel counts only when all three channels
    // pass 200, which the panel's blue cannot do with its low red and green.
    for (int y = H - 50; y < H - 10; ++y)
        for (int x = 0; x < W / 2; ++x) {
            const std::uint8_t* p = at(x, y);
            white += p[0] > 200 && p[1] > 200 && p[2] > 200;
        }
    EXPECT_GT(white, 10) << "the label's letters are drawn";
}

} // namespace
} // namespace wb::app
