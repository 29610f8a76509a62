#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace wb::app {
namespace {

TEST(CommandLine, ReadsOptionsWithSeparateOrInlineValues) {
    auto r = ParseCommandLine(
        {"--headless", "--frames", "120", "--seed=42", "--size", "720x1280", "--data-dir", "/d"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 120);
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.width, 720);
    EXPECT_EQ(r.options.height, 1280);
    EXPECT_EQ(r.options.dataDir, "/d");
}

TEST(CommandLine, BadArgumentsSayWhatWasWrong) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--frames"}, "--frames needs a value (N)"},
        {{"--frames", "-3"}, "--frames needs a positive whole number"},
        {{"--seed", "abc"}, "--seed needs a whole number"},
        {{"--size", "big"}, "--size needs WIDTHxHEIGHT in pixels, e.g. 720x1280"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--fly"}, "unknown option \"--fly\" (see --help)"},
    };
    for (const auto& [args, error] : cases)
        EXPECT_EQ(ParseCommandLine(args).error, error) << args.front();
}

} // namespace
} // namespace wb::app
