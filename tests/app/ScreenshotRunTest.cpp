/*
 * Runs the windowed runner for a two-frame screenshot with another window size and fullscreen
 * saved in the preferences, then reads the picture's size straight from the file to show that the
 * saved values had no effect.
 */
#include "app/WindowedRunner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace wb::app {
namespace {

/// Width and height from a PNG's header (big-endian, after the signature and the IHDR tag).
std::pair<int, int> PngSize(const std::filesystem::path& file) {
    // A file that is missing or too short leaves zeros in the header, so the size check fails
    // instead of reading stray memory.
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    // For example, the bytes 0, 0, 2, 28 give 2 * 256 + 28 = 540.
    auto word = [&](int at) {
        return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    return {word(16), word(20)};
}

TEST(ScreenshotRun, DrawsAtTheDefaultSizeWhateverWindowThePlayerSaved) {
    const auto dir = std::filesystem::temp_directory_path() / ("wb_shot_" + std::to_string(::getpid()));
    // A process id can come round again, so a folder left by an earlier run is cleared first.
    std::filesystem::remove_all(dir);
    Preferences prefs(dir);
    prefs.SetInt("window_width", 1900);
    prefs.SetInt("window_height", 1000);
    prefs.SetInt("window_fullscreen", 1);
    Options options;
    options.screenshot = (dir / "shot.png").string();
    options.frames = 2;
    Engine engine{1};
    const int code = RunWindowed(engine, options, prefs, std::getenv("WB_ASSETS"));
    if (code < 0)
        GTEST_SKIP() << "no OpenGL context can be created here";
    ASSERT_EQ(code, 0);
    EXPECT_EQ(PngSize(options.screenshot), std::make_pair(540, 960));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace wb::app
