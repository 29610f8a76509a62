#include "ui/HudArea.h"
#include "platform/render/RenderModule.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/UiRegistration.h"

#include <gtest/gtest.h>

#include <vector>

namespace wb::render {
bool operator==(const PixelRect& a, const PixelRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
} // namespace wb::render

namespace {

/// A 400 x 200 screen whose canvas units are its pixels, with a 40-unit panel along the top.
class HudAreaTest : public ::testing::Test {
protected:
    HudAreaTest() {
        wb::RegisterUiTypes();
        engine.Module<wb::UiModule>().SetScreenSize(400, 200);
        engine.Module<wb::RenderModule>().SetScreenSize(400, 200);
        wb::GameObject& canvas = engine.CreateObject("Canvas");
        canvas.AddComponent<wb::Canvas>();
        canvas.AddComponent<wb::CanvasScaler>().referenceResolution = {400.0f, 200.0f};
        canvas.AddComponent<wb::RectTransform>();
        panel = &engine.CreateObject("TopPanel", &canvas.GetTransform());
        auto& rect = panel->AddComponent<wb::RectTransform>();
        rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rect.SetPivot({0.5f, 1.0f});
        rect.SetSizeDelta({0.0f, 40.0f});
        panel->AddComponent<HudArea>();
        // What the world's drawing is told, read just before it draws.
        engine.AddHook(wb::Phase::Render, wb::RENDER_ORDER_WORLD - 1,
                       [this] { told = engine.Module<wb::RenderModule>().CoveredAreas(); });
    }

    /// A frame drawn as the windowed game draws it: the world, then the interface laid out.
    void Frame() {
        engine.Frame(1.0f / 60.0f);
        engine.Module<wb::UiModule>().BuildDrawList();
    }

    wb::Engine engine{1};
    wb::GameObject* panel = nullptr;
    std::vector<wb::render::PixelRect> told;
};

TEST_F(HudAreaTest, APanelTellsTheWorldItsScreenRectangleEveryFrameWhileItShows) {
    Frame();
    EXPECT_TRUE(told.empty()) << "not laid out before the first drawing";

    Frame();
    const std::vector<wb::render::PixelRect> panelArea{{0, 160, 400, 40}};
    EXPECT_EQ(told, panelArea);
    Frame();
    EXPECT_EQ(told.size(), 1u) << "told again, not added up";

    panel->SetActive(false);
    Frame();
    EXPECT_TRUE(told.empty()) << "a hidden panel covers nothing";
}

} // namespace
