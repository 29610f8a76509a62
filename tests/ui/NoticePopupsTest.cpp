/*
 * Checks the short notices of a battle: the wave title, the boss fight and the control tutorial.
 * The popup service opens each from its shipped template, and the tests then move time on in
 * frames of 0.01 s. The wave and boss notices report an analytics event on opening and close by
 * themselves after two seconds, the wave notice fading in and out. The tutorial has no such timer
 * and stays until a press reaches the input module.
 */
#include "UiFixture.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/BossFightPopup.h"
#include "ui/TutorialControlPopup.h"
#include "ui/WaveTitlePopup.h"

#include <SDL_events.h>

namespace {

/// The shipped notices opened through the popup service on the five layers.
class NoticeTest : public UiFixture {
protected:
    // The assets are switched from the temporary folder before the service starts and any popup is
    // opened.
    NoticeTest() {
        UseShippedAssets();
        Service();
    }
    std::vector<std::string> PlatformEventNames() const {
        std::vector<std::string> names;
        for (const AnalyticsRecord& r : platformEvents->records)
            names.push_back(r.name);
        return names;
    }
};

struct WaveCase {
    // Counted from 0, while the title and the event count from 1: index 4 reads "Wave 5/12" and
    // "WaveStart:0005", padded to four digits.
    int index;
    int waves;
    const char* title;
    const char* event;
};

class WaveNoticeTest : public NoticeTest, public ::testing::WithParamInterface<WaveCase> {};

TEST_P(WaveNoticeTest, ShowsTheWaveNumberAndReportsItsStart) {
    const WaveCase& c = GetParam();
    auto* popup = ui->OpenPopup<WaveTitlePopup>("UIPopups/WaveTitlePopup", {c.index, c.waves});
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->waveTitle);
    EXPECT_EQ(popup->waveTitle->text, c.title);
    EXPECT_EQ(PlatformEventNames(), std::vector<std::string>{c.event});
    // The game service must get a single record, of kind "design", under the same name as the
    // platform event.
    ASSERT_EQ(gameEvents->records.size(), 1u);
    EXPECT_EQ(gameEvents->records[0].kind, "design");
    EXPECT_EQ(gameEvents->records[0].name, c.event);
}

INSTANTIATE_TEST_SUITE_P(Waves, WaveNoticeTest,
                         ::testing::Values(WaveCase{0, 12, "Wave 1/12", "WaveStart:0001"},
                                           WaveCase{4, 12, "Wave 5/12", "WaveStart:0005"},
                                           WaveCase{11, 12, "Wave 12/12", "WaveStart:0012"}));

TEST_F(NoticeTest, NoticesCloseThemselvesAfterTwoSecondsAndStayListed) {
    auto* wave = ui->OpenPopup<WaveTitlePopup>("UIPopups/WaveTitlePopup", {0, 12});
    Seconds(1.0f);
    auto* boss = ui->OpenPopup<BossFightPopup>("UIPopups/BossFightPopup", {});
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(PlatformEventNames(), (std::vector<std::string>{"WaveStart:0001", "BossFightStart"}));
    int waveCloses = 0;
    int bossCloses = 0;
    wave->OnClose.Add([&] { ++waveCloses; });
    boss->OnClose.Add([&] { ++bossCloses; });

    // The wave notice is now 1.98 s old and the boss notice 0.98 s, so neither may have closed.
    Seconds(0.98f);
    EXPECT_EQ(waveCloses, 0);
    Seconds(0.03f); // 2.01 s after the wave notice opened
    EXPECT_EQ(waveCloses, 1);
    EXPECT_EQ(bossCloses, 0);
    // The closed notice has left this list; the boss notice, opened a second later, is still in
    // it.
    EXPECT_EQ(ui->GetOpenedPopups(), std::vector<BasePopup*>{boss});
    Seconds(1.0f); // 2.01 s after the boss notice opened
    EXPECT_EQ(bossCloses, 1);
    EXPECT_TRUE(ui->GetOpenedPopups().empty());
}

TEST_F(NoticeTest, NoticesFadeInAtOnceAndOutAsTheyClose) {
    auto* wave = ui->OpenPopup<WaveTitlePopup>("UIPopups/WaveTitlePopup", {0, 12});
    ASSERT_NE(wave, nullptr);
    const auto* group = wave->Owner().GetComponent<wb::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // No frame has run since the opening, so the notice starts fully transparent.
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    Seconds(1.4f); // 1.7 s: still fully shown
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    Seconds(0.2f); // 1.9 s: the last quarter second fades out
    // The fade runs from 1.75 s to 2.0 s. At 1.9 s 0.15 of 0.25 s is over, which leaves 0.4. One
    // frame changes the alpha by 0.04, so the tolerance allows a shift of about two frames.
    EXPECT_NEAR(group->alpha, 0.4f, 0.1f);
    EXPECT_TRUE(wave->Owner().ActiveSelf()) << "shown until it closes";
}

TEST_F(NoticeTest, TheControlTutorialWaitsForTheFirstPress) {
    auto& input = engine.Module<wb::Input>();
    // A handle, because the popup is torn down before the last check looks at it.
    wb::Handle<TutorialControlPopup> tutorial(
        ui->OpenPopup<TutorialControlPopup>("UIPopups/TutorialControlPopup", {}));
    ASSERT_TRUE(tutorial);
    int closes = 0;
    tutorial->OnClose.Add([&] { ++closes; });
    // Longer than the two seconds after which the other notices close.
    Seconds(3.0f);
    EXPECT_EQ(closes, 0);

    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 360;
    press.button.y = 640;
    // The press goes directly into the input module, and the popup reacts to it in the frame that
    // follows.
    input.HandleEvent(press);
    Frames(1);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(tutorial) << "closed and torn down";
}

} // namespace
