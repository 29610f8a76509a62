/*
 * Checks how the window size is chosen from the options and the saved preferences, one table row
 * per case, together with the number of warnings logged.
 */
#include "app/WindowedRunner.h"
#include "support/LogRecorder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace wb::app {
namespace {

TEST(WindowSettings, ASavedSizeIsUsedOnlyWhenSane) {
    struct Case {
        int savedWidth, savedHeight;
        Options options;
        int width, height;
        int warnings;
    };
    Options sized;
    // A size asked for in the options beats the saved one, which is then not even warned about:
    // 100000x100000 gives 720x1280 and no warning.
    sized.width = 720;
    sized.height = 1280;
    Options screenshot;
    // A screenshot ignores even a good saved size: 800x600 still gives 540x960.
    screenshot.screenshot = "shot.png";
    const Case cases[] = {
        {800, 600, {}, 800, 600, 0},
        {-5, 300, {}, 540, 960, 1},
        {1, 1, {}, 540, 960, 1},
        {100000, 100000, {}, 540, 960, 1},
        {100000, 100000, sized, 720, 1280, 0},
        {800, 600, screenshot, 540, 960, 0},
    };
    for (const Case& c : cases) {
        test::TempFolder dir;
        Preferences prefs(dir.Path());
        prefs.SetInt("window_width", c.savedWidth);
        prefs.SetInt("window_height", c.savedHeight);
        // Made after the preferences are written, so only warnings from choosing the size are
        // counted.
        test::LogRecorder log;
        const render::WindowSettings s = WindowSettingsFor(c.options, prefs);
        EXPECT_EQ(std::make_pair(s.width, s.height), std::make_pair(c.width, c.height))
            << c.savedWidth << "x" << c.savedHeight;
        EXPECT_EQ(log.Count(log::Level::Warning), c.warnings) << c.savedWidth << "x" << c.savedHeight;
    }
}

} // namespace
} // namespace wb::app
