/*
 * Pins how argument lists turn into options or into an error text. The first two tests parse lists
 * that must succeed and check the fields; the third goes through lists that must fail and compares
 * the whole message. ParseFlowMoment is also called directly with malformed moments, and the help
 * text is searched for fragments.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <tuple>

namespace wb::app {
namespace {

TEST(CommandLine, ReadsOptionsWithSeparateOrInlineValues) {
    auto r = ParseCommandLine({"--headless", "--frames", "120", "--seed=42", "--size", "720x1280",
                               "--data-dir", "/d", "--seconds", "2.5", "--windowed"});
    // Stops here on an error, as the option checks below would then say nothing useful.
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 120);
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.width, 720);
    EXPECT_EQ(r.options.height, 1280);
    EXPECT_EQ(r.options.dataDir, "/d");
    EXPECT_FLOAT_EQ(r.options.seconds, 2.5f);
    EXPECT_EQ(r.options.fullscreen, false);
}

TEST(CommandLine, ReadsAScreenshotMomentWithOrWithoutSecondsAfterIt) {
    // A moment without a plus means 0 seconds after it.
    const std::tuple<std::string, FlowMoment, float> cases[] = {
        {"menu", FlowMoment::Menu, 0.0f},
        {"battle+3", FlowMoment::Battle, 3.0f},
        {"level-up+0.4", FlowMoment::LevelUp, 0.4f},
        {"boss+12", FlowMoment::Boss, 12.0f},
        {"results+1.5", FlowMoment::Results, 1.5f},
    };
    for (const auto& [text, moment, seconds] : cases) {
        // --screenshot comes along because --screenshot-at is refused without it.
        const auto r = ParseCommandLine({"--screenshot", "shot.png", "--screenshot-at", text});
        ASSERT_EQ(r.error, "") << text;
        ASSERT_TRUE(r.options.screenshotAt) << text;
        EXPECT_EQ(r.options.screenshotAt->moment, moment) << text;
        EXPECT_FLOAT_EQ(r.options.screenshotAt->seconds, seconds) << text;
    }
    // A plus needs a name before it and a finite, not too large number after it. Names are
    // case-sensitive: boss parses, Boss does not.
    for (const char* bad : {"boss+", "boss+nan", "boss+inf", "boss+1e9", "+3", "Boss"})
        EXPECT_FALSE(ParseFlowMoment(bad)) << bad;
}

TEST(CommandLine, BadArgumentsSayWhatWasWrong) {
    // Each row breaks one rule and keeps the others, so that no other error can take its place:
    // shot.jpg comes with --frames, for instance. A value starting with one dash is still taken as
    // a value (-3 is read and refused as not positive), while --headless after --scene leaves
    // --scene without one. 100x100 has the right form, so its refusal shows a limit on the size
    // itself.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--frames"}, "--frames needs a value (N)"},
        {{"--frames", "-3"}, "--frames needs a positive whole number"},
        {{"--frames", "1.5"}, "--frames needs a positive whole number"},
        {{"--seconds", "inf"}, "--seconds needs a positive number"},
        {{"--seconds", "nan"}, "--seconds needs a positive number"},
        {{"--seed", "abc"}, "--seed needs a whole number"},
        {{"--size", "big"}, "--size needs WIDTHxHEIGHT in pixels, e.g. 720x1280"},
        {{"--size", "100x100"}, "--size needs WIDTHxHEIGHT in pixels, e.g. 720x1280"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--fly"}, "unknown option \"--fly\" (see --help)"},
        {{"battle"}, "unexpected argument \"battle\" (see --help)"},
        {{"--data-dir", ""}, "--data-dir needs a value (DIR)"},
        {{"--scene", "--headless"}, "--scene needs a value (NAME)"},
        {{"--screenshot", "shot.jpg", "--frames", "5"}, "--screenshot needs a file name ending in .png"},
        {{"--screenshot", "shot.png"}, "--screenshot needs --frames or --screenshot-at"},
        {{"--screenshot-at", "boss"}, "--screenshot-at needs --screenshot"},
        {{"--screenshot", "shot.png", "--screenshot-at", "boss", "--frames", "5"},
         "--frames cannot be used with --screenshot-at"},
        {{"--screenshot", "shot.png", "--screenshot-at", "lunch"},
         "--screenshot-at needs a moment (menu, battle, level-up, boss, results), then +SECONDS if you like"},
        {{"--screenshot", "shot.png", "--screenshot-at", "boss+-1"},
         "--screenshot-at needs a moment (menu, battle, level-up, boss, results), then +SECONDS if you like"},
        {{"--screenshot", "shot.png", "--frames", "5", "--headless"},
         "--headless cannot be used with --screenshot"},
        {{"--fullscreen", "--windowed"}, "--fullscreen cannot be used with --windowed"},
    };
    // The argument list is printed with a mismatch, since several rows share one message.
    for (const auto& [args, error] : cases)
        EXPECT_EQ(ParseCommandLine(args).error, error) << testing::PrintToString(args);
}

TEST(CommandLine, HelpListsEveryOptionWithItsValueAndRules) {
    const std::string usage = Usage();
    // Only fragments are looked for, so their order and the layout around them may change.
    for (const char* line :
         {"--help", "--frames N", "quit after N frames", "--data-dir DIR", "--size WxH", "--screenshot FILE",
          "--screenshot-at MOMENT[+S]", "Needs: --screenshot", "Excludes: --headless"})
        EXPECT_NE(usage.find(line), std::string::npos) << line << " missing from\n" << usage;
}

} // namespace
} // namespace wb::app
