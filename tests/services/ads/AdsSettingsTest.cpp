/*
 * Checks that the shipped settings file loads without errors, and that a file with wrong values
 * yields one error per bad field while the good fields still apply.
 */
#include "services/ads/AdsSettings.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(AdsSettings, AFileOfTheRightShapeReadsWhole) {
    wb::LoadErrors errors;
    const AdsSettings s =
        LoadAdsSettings(std::filesystem::path(WB_SOURCE_ASSETS) / "data" / "ads.json", errors);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front().ToString();
    EXPECT_FALSE(s.appKeyAndroid.empty());
}

TEST(AdsSettings, EachWrongFieldIsNamedWithItsPathAndTheOthersStillCount) {
    wb::test::TempFolder folder;
    const auto file = folder.Path() / "ads.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(file) << R"({"consentAnswer": "maybe", "fillrate": 1,
        "interstitial": {"fillRate": 2, "loadFailures": 1.5, "loadSeconds": 4}})";
    wb::LoadErrors errors;
    const AdsSettings s = LoadAdsSettings(file, errors);
    std::vector<std::string> lines;
    for (const wb::LoadError& e : errors)
        lines.push_back(e.jsonPath + ": " + e.message);
    // The unknown key comes last although it stands second in the file.
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{
            "/consentAnswer: expected one of \"ask\", \"nonPersonalized\", \"personalized\", got \"maybe\"",
            "/interstitial/fillRate: expected a number from 0 to 1, got 2",
            "/interstitial/loadFailures: expected a whole number from 0 to 1000000, got 1.5",
            "/fillrate: unknown setting"}));
    EXPECT_FLOAT_EQ(s.interstitial.loadSeconds, 4.0f);
    EXPECT_FLOAT_EQ(s.interstitial.fillRate, 1.0f) << "a wrong value keeps the default";
    EXPECT_EQ(errors.front().file, file.string());
}

} // namespace
