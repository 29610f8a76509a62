#include "app/Game.h"
#include "app/InterfaceView.h"
#include "flow/states/GameController.h"
#include "flow/states/GameResultState.h"
#include "flow/states/MainMenuState.h"
#include "flow/states/PauseController.h"
#include "flow/states/SettingsController.h"
#include "platform/audio/Audio.h"
#include "platform/prefs/PreferencesModule.h"
#include "platform/render/Image.h"
#include "platform/render/RenderHost.h"
#include "services/ads/AppodealAdsWrapper.h"
#include "services/ads/ConsentDialogView.h"
#include "services/gate/OpenURLController.h"
#include "services/gate/ParentalGateController.h"
#include "sound/SoundMixLayout.h"
#include "support/TempFolder.h"
#include "ui/TutorialControlPopup.h"
#include "ui/UISystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace wb::app {
namespace {

constexpr int W = 540, H = 960;
constexpr float FRAME = 1.0f / 60.0f;

/// The game scene drawn offscreen at the phone size the windowed game opens with; each screen is
/// reached as the player reaches it and saved as a picture under the test's temporary folder.
class ScreensPixelTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* assets = std::getenv("WB_ASSETS");
        if (!assets || !std::filesystem::is_directory(assets))
            GTEST_SKIP() << "no built assets";
        RegisterAllTypes();
        AppodealAdsWrapper::ResetForTests();
        UISystem::ResetForTests();
        GameController::ResetForTests(true);
        engine.Module<PreferencesModule>().Use(&prefs);
        engine.Module<Audio>().SetMixLayout(SoundMixLayout());
        host = RenderHost::Open(engine, render::WindowSettings::Offscreen(W, H));
        if (!host)
            GTEST_SKIP() << "no OpenGL context can be created here";
        view = std::make_unique<InterfaceView>(engine, *host, assets);
        ASSERT_TRUE(StartGame(engine, StartOptions(), assets));
        Run(1.0f);
    }
    [[nodiscard]] virtual Options StartOptions() const {
        Options options;
        options.scene = "game";
        return options;
    }

    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += FRAME)
            engine.Frame(FRAME);
    }
    template <class T> T& The() {
        T* found = engine.FindComponent<T>(true);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    /// Draws a frame, keeps it as `name`.png and counts its pixels that `match`.
    int Shoot(const std::string& name, const std::function<bool(const std::uint8_t*)>& match = IsGold) {
        engine.Frame(FRAME);
        render::Image shot;
        EXPECT_TRUE(host->GetRenderer().Capture(shot));
        const auto folder = std::filesystem::path(testing::TempDir()) / "wavebreak_screens";
        std::filesystem::create_directories(folder);
        render::SavePng(shot, (folder / (name + ".png")).string());
        int count = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                count += match(shot.At(x, y));
        return count;
    }
    /// Near the interface's gold.
    static bool IsGold(const std::uint8_t* p) { return p[0] > 220 && p[1] > 160 && p[1] < 220 && p[2] < 90; }

    test::TempFolder folder;
    Preferences prefs{folder.Path()};
    Engine engine{4};
    std::unique_ptr<RenderHost> host;
    std::unique_ptr<InterfaceView> view;
};

TEST_F(ScreensPixelTest, EveryScreenOfTheWayFromTheMenuToTheResultsShowsItsTitle) {
    // The titles are gold: WAVEBREAK, SETTINGS, ASK A GROWN-UP, HOW TO PLAY, PAUSED, and the results'
    // kills chart and GAME OVER stand out in theirs.
    struct Step {
        const char* name;
        std::function<void()> reach;
    };
    const std::vector<Step> steps = {
        {"menu", [] {}},
        {"settings",
         [&] {
             engine.Find("MainMenu")
                 ->GetTransform()
                 .Find("Settings")
                 ->Owner()
                 .GetComponent<SettingsController>()
                 ->Open();
         }},
        {"gate",
         [&] {
             engine.Find("MainMenu")
                 ->GetTransform()
                 .Find("Settings")
                 ->Owner()
                 .GetComponent<SettingsController>()
                 ->Close();
             engine.Find("PrivacyPolicy")->GetComponent<OpenURLController>()->OnPressedPrivacyPolicy();
         }},
        {"tutorial",
         [&] {
             ParentalGateController::Hide();
             The<MainMenuState>().OnPressedButtonStartLocation(0);
             Run(0.8f);
         }},
        {"pause",
         [&] {
             The<TutorialControlPopup>().OnPressedClosePopup();
             Run(3.0f);
             The<PauseController>().Pause();
         }},
        {"results",
         [&] {
             The<PauseController>().QuitBattle();
             Run(1.0f);
         }},
    };
    for (const Step& step : steps) {
        step.reach();
        Run(0.7f);
        EXPECT_GT(Shoot(step.name), 500) << step.name;
    }
    EXPECT_EQ(The<GameController>().State(), GameController::RESULTS_STATE);
}

/// `--battle`: the battle state comes first, without the menu that otherwise hands the screen over
/// from the interface camera's backdrop to the world.
class BattleFirstPixelTest : public ScreensPixelTest {
protected:
    [[nodiscard]] Options StartOptions() const override {
        Options options = ScreensPixelTest::StartOptions();
        options.battle = true;
        return options;
    }
};

TEST_F(BattleFirstPixelTest, TheWorldShowsBehindTheBattleInterface) {
    ASSERT_EQ(The<GameController>().State(), GameController::BATTLE_STATE);
    if (auto* consent = engine.FindComponent<ConsentDialogView>())
        consent->OnPressedPersonalized();
    Run(0.5f);
    // The menu's backdrop colour (0.07, 0.09, 0.13); the arena is far lighter.
    const int backdrop = Shoot("battle-first", [](const std::uint8_t* p) {
        return std::abs(p[0] - 18) < 6 && std::abs(p[1] - 23) < 6 && std::abs(p[2] - 33) < 6;
    });
    EXPECT_LT(backdrop, W * H / 5) << "the interface camera's backdrop covers the world";
}

} // namespace
} // namespace wb::app
