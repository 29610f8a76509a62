#include "ui/AnimatedPopup.h"
#include "UiFixture.h"

#include <cmath>

namespace {

constexpr float HALF_SQRT2 = 0.70710678f;

/// A window of the default timings (d = 0.6 s): root group, dimming background and a moving body.
class AnimatedPopupTest : public UiFixture {
protected:
    AnimatedPopupTest() {
        wb::GameObject& root = engine.CreateObject("Window", layers[2], false);
        popupGroup = &root.AddComponent<wb::CanvasGroup>();
        popup = &root.AddComponent<AnimatedPopup>();
        popupLife = popup->Watch();
        wb::GameObject& background = engine.CreateObject("Background", &root.GetTransform());
        backgroundGroup = &background.AddComponent<wb::CanvasGroup>();
        wb::GameObject& body = engine.CreateObject("Body", &root.GetTransform());
        bodyRect = &body.AddComponent<wb::RectTransform>();
        bodyRect->SetAnchoredPosition({30.0f, 0.0f});
        bodyGroup = &body.AddComponent<wb::CanvasGroup>();
        popup->_body = bodyRect;
        popup->_bodyGroup = bodyGroup;
        popup->_backgroundGroup = backgroundGroup;
        popup->_popupGroup = popupGroup;
        popup->OnClose.Add([this] { ++closes; });
        popup->OnCloseMe.Add([this] { ++closedMe; });
    }
    // The engine outlives this fixture's counters: a popup still open at the end must not count into
    // them as the engine tears it down.
    ~AnimatedPopupTest() override {
        if (popupLife.Alive())
            popup->OnCloseMe.Clear();
    }
    float BodyY() const { return bodyRect->AnchoredPosition().y; }
    void Open() {
        popup->Owner().SetActive(true);
        Seconds(0.7f);
        ASSERT_FLOAT_EQ(BodyY(), 0.0f);
    }

    wb::CanvasGroup* popupGroup = nullptr;
    wb::CanvasGroup* backgroundGroup = nullptr;
    wb::CanvasGroup* bodyGroup = nullptr;
    wb::RectTransform* bodyRect = nullptr;
    AnimatedPopup* popup = nullptr;
    wb::LifeWatch popupLife;
    int closes = 0;
    int closedMe = 0;
};

TEST_F(AnimatedPopupTest, OpeningSlidesUpWithASoftBackSwingAndUnlocksAtTheEnd) {
    popup->Owner().SetActive(true);
    EXPECT_FLOAT_EQ(BodyY(), -2800.0f);
    EXPECT_FLOAT_EQ(bodyRect->AnchoredPosition().x, 30.0f);
    EXPECT_EQ(backgroundGroup->alpha, 0.0f);
    EXPECT_EQ(bodyGroup->alpha, 0.0f);
    EXPECT_FALSE(popupGroup->interactable);

    Seconds(0.1f); // the body's fade waits 0.2 d = 0.12 s
    EXPECT_EQ(bodyGroup->alpha, 0.0f);
    Seconds(0.05f); // 0.15 s: a quarter of the slide, half of the background's fade
    EXPECT_NEAR(backgroundGroup->alpha, HALF_SQRT2, 1e-3f);
    EXPECT_NEAR(bodyGroup->alpha, std::sin(0.1f * 3.14159265f / 2.0f), 1e-3f);
    // out-back with overshoot 1.0 at a quarter: 1 - 0.75^2 * 0.5 = 0.71875 of the way
    EXPECT_NEAR(BodyY(), -2800.0f * (1.0f - 0.71875f), 0.5f);
    Seconds(0.15f); // 0.3 s
    EXPECT_NEAR(backgroundGroup->alpha, 1.0f, 1e-4f);
    Seconds(0.28f); // 0.58 s
    EXPECT_FALSE(popupGroup->interactable);
    Seconds(0.03f); // 0.61 s
    EXPECT_TRUE(popupGroup->interactable);
    EXPECT_FLOAT_EQ(BodyY(), 0.0f);
    EXPECT_FLOAT_EQ(bodyGroup->alpha, 1.0f);
}

TEST_F(AnimatedPopupTest, ClosingSlidesDownFadesLateAndClosesAtTheEnd) {
    Open();
    popup->OnPressedClosePopup();
    EXPECT_FALSE(popupGroup->interactable);
    EXPECT_EQ(closes, 0);

    Seconds(0.29f);
    EXPECT_FLOAT_EQ(backgroundGroup->alpha, 1.0f) << "the background waits 0.5 d";
    Seconds(0.16f); // 0.45 s: half of the background's fade, three quarters of the slide
    EXPECT_NEAR(backgroundGroup->alpha, HALF_SQRT2, 1e-3f);
    // in-back with overshoot 1.0 at three quarters: 0.75^2 * 0.5 = 0.28125 of the way
    EXPECT_NEAR(BodyY(), -2800.0f * 0.28125f, 0.5f);
    Seconds(0.14f); // 0.59 s
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(popup->IsAlive());
    Seconds(0.02f); // 0.61 s
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(closedMe, 1);
}

TEST_F(AnimatedPopupTest, ShownAgainItOpensAgain) {
    Open();
    popup->Owner().SetActive(false);
    popup->Owner().SetActive(true);
    EXPECT_FLOAT_EQ(BodyY(), -2800.0f);
    EXPECT_FALSE(popupGroup->interactable);
    Seconds(0.7f);
    EXPECT_FLOAT_EQ(BodyY(), 0.0f);
    EXPECT_TRUE(popupGroup->interactable);
}

} // namespace
