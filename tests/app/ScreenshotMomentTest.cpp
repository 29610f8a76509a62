/*
 * Asks the windowed runner for a screenshot at a moment of the game's flow and judges the run by
 * its return code, the logged errors, the picture on disk and the game clock. The fixture starts
 * the game in a battle with preferences and output in a temporary folder; each test then sets the
 * moment and calls the runner on that started engine. Without built assets the tests are skipped.
 */
#include "app/Game.h"
#include "app/WindowedRunner.h"
#include "flow/states/GameController.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferencesModule.h"
#include "services/ads/AppodealAdsWrapper.h"
#include "support/TempFolder.h"
#include "ui/UISystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace wb::app {
namespace {

/// The game scene started straight into a battle, as `--battle --screenshot-at` starts it.
class ScreenshotMoment : public ::testing::Test {
protected:
    void SetUp() override {
        const char* env = std::getenv("WB_ASSETS");
        if (!env || !std::filesystem::is_directory(env))
            GTEST_SKIP() << "no built assets";
        assets = env;
        RegisterAllTypes();
        // These resets are static and come before StartGame, so that nothing left by an earlier
        // test in the process reaches this one.
        AppodealAdsWrapper::ResetForTests();
        UISystem::ResetForTests();
        GameController::ResetForTests(true);
        engine.Module<PreferencesModule>().Use(&prefs);
        options.battle = true;
        options.scene = "game";
        options.screenshot = (folder.Path() / "shot.png").string();
        ASSERT_TRUE(StartGame(engine, options, assets));
    }

    // The order of the members matters: the preferences need the folder's path, and the engine,
    // which is handed a pointer to the preferences, is destroyed before them.
    test::TempFolder folder;
    Preferences prefs{folder.Path() / "prefs"};
    Engine engine{1};
    Options options;
    std::filesystem::path assets;
};

TEST_F(ScreenshotMoment, AMomentThatDoesNotComeWithinTheTimeLimitFailsBeforeAnyWindowOpens) {
    std::vector<std::string> errors;
    log::Capture capture([&](log::Level level, std::string_view text) {
        if (level == log::Level::Error)
            errors.emplace_back(text);
    });
    options.screenshotAt = FlowMomentAt{FlowMoment::Results, 0.0f};
    options.seconds = 1.0f;
    // The code must be 1 even on a machine without OpenGL, where the other test gets a negative
    // code; hence no skip here.
    EXPECT_EQ(RunWindowed(engine, options, prefs, assets), 1);
    // Comparing the whole list also fails the test on a second, unexpected error.
    EXPECT_EQ(errors, std::vector<std::string>{"The moment results did not come within 1 s of game time"});
    EXPECT_FALSE(std::filesystem::exists(options.screenshot));
}

TEST_F(ScreenshotMoment, TheShotIsTakenTheAskedSecondsAfterTheMomentCame) {
    // Half a second is 30 frames at 60 a second; the check on the clock below allows 2.5 frames,
    // about 0.04 s, either way.
    options.screenshotAt = FlowMomentAt{FlowMoment::Battle, 0.5f};
    const int code = RunWindowed(engine, options, prefs, assets);
    if (code < 0)
        GTEST_SKIP() << "no OpenGL context can be created here";
    ASSERT_EQ(code, 0);
    EXPECT_TRUE(std::filesystem::exists(options.screenshot));
    // The battle started at the first frame; half a second of frames came after it.
    EXPECT_NEAR(engine.Clock().time, 0.5f, 2.5f / 60.0f);
}

} // namespace
} // namespace wb::app
