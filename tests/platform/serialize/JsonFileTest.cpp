/*
 * Checks JSON reading at three levels: parsing text, taking numbers from or describing a parsed
 * value, and loading a file from disk. Refused input gives an empty optional, and ParseJson and
 * LoadJsonFile also add one entry to the LoadErrors passed in. The file tests work in a temporary
 * folder filled with both usable and unusable entries.
 */
#include "platform/serialize/JsonFile.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace wb {
namespace {

using ::testing::HasSubstr;

struct BadText {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    std::string text;
    const char* message; // part of the one error
};

class RefusedJson : public testing::TestWithParam<BadText> {};

TEST_P(RefusedJson, GivesOneErrorWithFilePositionAndCause) {
    LoadErrors errors;
    // The path is just a label for the error here, since the text is passed in directly.
    EXPECT_EQ(ParseJson(GetParam().text, "data/x.json", errors), std::nullopt);
    // Stops the test on a wrong count, because the lines below index the first error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].file, "data/x.json");
    EXPECT_THAT(errors[0].message, HasSubstr(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Each, RefusedJson,
    testing::Values(BadText{"Syntax", "{\"a\": 1,,}", "parse error at line 1, column 9: syntax error"},
                    BadText{"PastDoubleRange", "{\"a\":\n [1, 1e400]}",
                            "parse error at line 2, column 6: number overflow parsing '1e400'"},
                    BadText{"PastNegativeDoubleRange", "[-1e400]", "number overflow parsing '-1e400'"},
                    BadText{"HugeWholeNumber", "[" + std::string(400, '9') + "]", "number overflow"},
                    BadText{"DeepNesting", std::string(100000, '[') + std::string(100000, ']'),
                            "nesting deeper than 64 levels"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonNumbers, OnlyValuesTheGameTypesHoldAreTaken) {
    using nlohmann::json;
    EXPECT_EQ(JsonFloat(json(2.5)), 2.5f);
    // Fits a double but not a float, which ends near 3.4e38.
    EXPECT_EQ(JsonFloat(json(1e300)), std::nullopt);
    EXPECT_EQ(JsonFloat(json("2")), std::nullopt);
    EXPECT_EQ(JsonInt(json(-7)), -7);
    EXPECT_EQ(JsonInt(json(5000000000LL)), std::nullopt);
    // The largest unsigned 64-bit value would turn into -1 if it were simply cast to a signed
    // type.
    EXPECT_EQ(JsonInt(json(18446744073709551615ULL)), std::nullopt);
    EXPECT_EQ(JsonInt(json(1.5)), std::nullopt);
}

TEST(JsonDescription, IsShortHoweverLargeOrDeepTheValue) {
    using nlohmann::json;
    EXPECT_EQ(DescribeJson(json::parse(R"([1,2])")), "[1,2]");
    EXPECT_EQ(DescribeJson(json::parse(R"({"a":[1],"b":"x"})")), R"({"a":[...],"b":"x"})");
    // The description is 40 characters at most here: the quote, 36 letters and three dots. The
    // wide array below is cut at the same length.
    EXPECT_EQ(DescribeJson(json(std::string(1000, 'z'))), "\"" + std::string(36, 'z') + "...");
    // A value far deeper than any reader accepts: describing it neither recurses nor copies it all.
    json deep = json::array();
    // Moving the array into its new parent avoids copying all the levels built so far on each
    // turn.
    for (int i = 0; i < 200000; ++i)
        deep = json::array({std::move(deep)});
    EXPECT_EQ(DescribeJson(deep), "[[...]]");
    json wide = json::array();
    for (int i = 0; i < 1000000; ++i)
        wide.push_back(i);
    EXPECT_EQ(DescribeJson(wide), "[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,1...");
}

TEST(JsonFileReading, TakesOnlyRegularFilesWithinTheLimit) {
    test::TempFolder dir;
    const auto path = [&](const char* name) { return dir.Path() / name; };
    std::ofstream(path("ok.json")) << R"({"a": 1})";
    // Opening a pipe to read normally waits for a writer, and none ever comes here, so a plain
    // open would hang the test.
    ASSERT_EQ(::mkfifo(path("fifo.json").c_str(), 0600), 0);
    // This device never reaches an end, so reading until end of file would not finish.
    std::filesystem::create_symlink("/dev/zero", path("zero.json"));
    std::filesystem::create_directory(path("folder.json"));
    // resize_file needs an existing file, so an empty one is made first. One byte over the limit
    // is the smallest size that must be refused.
    std::ofstream(path("huge.json")).close();
    std::filesystem::resize_file(path("huge.json"), MAX_JSON_FILE_BYTES + 1); // sparse: costs no disk
    const std::pair<const char*, std::string> refused[] = {
        {"fifo.json", "is not a regular file"},
        {"zero.json", "is not a regular file"},
        {"folder.json", "is a folder, not a file"},
        {"huge.json", "is 16777217 bytes, more than the 16777216 a file may have"},
        {"missing.json", "cannot be opened (No such file or directory)"},
    };
    for (const auto& [name, message] : refused) {
        LoadErrors errors;
        EXPECT_EQ(LoadJsonFile(path(name), errors), std::nullopt) << name;
        ASSERT_EQ(errors.size(), 1u) << name;
        EXPECT_EQ(errors[0].ToString(), path(name).string() + ": " + message);
    }
    LoadErrors errors;
    EXPECT_EQ(LoadJsonFile(path("ok.json"), errors), nlohmann::json({{"a", 1}}));
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace wb
