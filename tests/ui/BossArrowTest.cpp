#include "ui/BossArrow.h"
#include "platform/core/MathUtil.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/UiRegistration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

/// A 400 x 200 screen whose canvas units are its pixels, under a camera looking straight down that
/// shows world x from -20 to 20 across it and z from -10 to 10 up it.
class BossArrowTest : public ::testing::Test {
protected:
    static constexpr float MARGIN = 30.0f;

    BossArrowTest() {
        wb::RegisterUiTypes();
        engine.Module<wb::UiModule>().SetScreenSize(400, 200);
        engine.Module<wb::RenderModule>().SetScreenSize(400, 200);
        wb::GameObject& eye = engine.CreateObject("Camera");
        eye.GetTransform().SetPosition({0.0f, 30.0f, 0.0f});
        eye.GetTransform().SetRotation(wb::math::Euler(90.0f, 0.0f, 0.0f));
        auto& camera = eye.AddComponent<wb::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(10.0f);

        wb::GameObject& canvas = engine.CreateObject("Canvas");
        canvas.AddComponent<wb::Canvas>();
        canvas.AddComponent<wb::CanvasScaler>().referenceResolution = {400.0f, 200.0f};
        canvas.AddComponent<wb::RectTransform>();
        wb::GameObject& holder = engine.CreateObject("BossArrow", &canvas.GetTransform());
        auto& rect = holder.AddComponent<wb::RectTransform>();
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        wb::GameObject& pointer = engine.CreateObject("Arrow", &holder.GetTransform());
        arrow = &pointer.AddComponent<wb::RectTransform>();
        arrow->SetSizeDelta({20.0f, 20.0f});
        auto& boss = holder.AddComponent<BossArrow>();
        boss.arrow = arrow;
        boss.margin = MARGIN;
    }

    wb::GameObject& Boss(const glm::vec3& at) {
        wb::GameObject& boss = engine.CreateObject("Boss");
        boss.GetTransform().SetPosition(at);
        boss.AddComponent<BossArrowTarget>().height = 0.0f;
        return boss;
    }

    /// Two frames drawn as the windowed game draws them: the arrow places itself on the last layout.
    void Frames() {
        for (int i = 0; i < 2; ++i) {
            engine.Frame(1.0f / 60.0f);
            engine.Module<wb::UiModule>().BuildDrawList();
        }
    }
    [[nodiscard]] bool Shown() const { return arrow->Owner().ActiveSelf(); }
    /// Where the arrow's tip (its right edge before turning) points on the screen.
    [[nodiscard]] float TurnDegrees() const {
        const auto corners = arrow->ScreenCorners();
        const glm::vec2 right = corners[3] - corners[0];
        return glm::degrees(std::atan2(right.y, right.x));
    }
    static float AngleBetween(float a, float b) { return std::abs(std::remainder(a - b, 360.0f)); }

    wb::Engine engine{1};
    wb::RectTransform* arrow = nullptr;
};

TEST_F(BossArrowTest, NoArrowWithoutABossOrWhileTheBossIsOnScreen) {
    Frames();
    EXPECT_FALSE(Shown());
    Boss({15.0f, 0.0f, 5.0f});
    Frames();
    EXPECT_FALSE(Shown());
}

TEST_F(BossArrowTest, TheArrowSitsAtTheEdgeTowardsTheNearestOffScreenBossAndGoesWithIt) {
    struct Case {
        std::vector<glm::vec3> bosses;
        glm::vec2 position; ///< from the screen's middle
        float degrees;
    };
    const Case cases[] = {
        {{{100.0f, 0.0f, 0.0f}}, {200.0f - MARGIN, 0.0f}, 0.0f},
        {{{0.0f, 0.0f, 50.0f}}, {0.0f, 100.0f - MARGIN}, 90.0f},
        // Straight out to a corner's direction, it stops at the nearer edge.
        {{{-40.0f, 0.0f, -20.0f}}, {-(100.0f - MARGIN) * 2.0f, -(100.0f - MARGIN)}, -153.43f},
        // Of two, the one nearer the view; the one on screen needs no arrow.
        {{{100.0f, 0.0f, 0.0f}, {-30.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
         {-(200.0f - MARGIN), 0.0f},
         180.0f},
    };
    for (const Case& c : cases) {
        std::vector<wb::GameObject*> made;
        for (const glm::vec3& at : c.bosses)
            made.push_back(&Boss(at));
        Frames();
        ASSERT_TRUE(Shown());
        EXPECT_NEAR(arrow->AnchoredPosition().x, c.position.x, 0.5f);
        EXPECT_NEAR(arrow->AnchoredPosition().y, c.position.y, 0.5f);
        EXPECT_LT(AngleBetween(TurnDegrees(), c.degrees), 0.5f) << TurnDegrees();
        for (wb::GameObject* boss : made)
            engine.Destroy(*boss);
        Frames();
        EXPECT_FALSE(Shown()) << "gone with its boss";
    }
}

} // namespace
