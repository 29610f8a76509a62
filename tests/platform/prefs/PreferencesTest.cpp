/*
 * Checks that integer preferences kept in a folder come back in a later instance, and what happens
 * when their file is damaged or unreadable. Constructing another Preferences on the same folder
 * plays the part of a restart. The text reader is also tested without any file: it returns the
 * values it could keep and a list of problems.
 */
#include "platform/prefs/Preferences.h"
#include "support/LogRecorder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace wb {
namespace {

class PrefsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep parallel runs apart; a leftover folder of the same
        // name is removed before the test starts.
        dir = std::filesystem::temp_directory_path() /
              ("wb_prefs_" + std::to_string(::getpid()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(PrefsFixture, ValuesSurviveARestartAndDeletedKeysStayGone) {
    {
        Preferences prefs(dir);
        EXPECT_FALSE(prefs.HasKey("TUTORIAL_SHOWED"));
        EXPECT_EQ(prefs.GetInt("TUTORIAL_SHOWED", 7), 7);
        prefs.SetInt("TUTORIAL_SHOWED", 1);
        prefs.SetInt("music", -3);
        prefs.SetInt("gone", 5);
        prefs.DeleteKey("gone");
    }
    Preferences again(dir);
    EXPECT_EQ(again.GetInt("TUTORIAL_SHOWED"), 1);
    EXPECT_EQ(again.GetInt("music"), -3);
    EXPECT_FALSE(again.HasKey("gone"));
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.tmp")) << "no temporary file is left behind";
}

/// Every value stands on its own: damage to one key costs only that key.
TEST(PreferenceText, KeepsEachGoodValueAndNamesEachBadOne) {
    // 1e400 does not fit a double, so the text fails as a whole: even music is lost and there is
    // one problem rather than one per key.
    const PreferenceText r = ReadPreferenceText(
        R"({"music": 1, "sound": "loud", "window_width": 1e400, "big": 5000000000, "tutorial": 1})",
        "p.json");
    EXPECT_EQ(r.values, (std::map<std::string, int>{}));
    ASSERT_EQ(r.problems.size(), 1u) << "a number past the double range spoils the whole text";
    // Without that number the text parses. 5000000000 is beyond a 32-bit int, so big is dropped
    // like the string, while both good values stay.
    const PreferenceText kept =
        ReadPreferenceText(R"({"music": 1, "sound": "loud", "big": 5000000000, "tutorial": 1})", "p.json");
    EXPECT_EQ(kept.values, (std::map<std::string, int>{{"music", 1}, {"tutorial", 1}}));
    // Problems come in key order, not text order: big is named before sound.
    EXPECT_EQ(kept.problems, (std::vector<std::string>{"/big: expected an integer, got 5000000000",
                                                       "/sound: expected an integer, got \"loud\""}));
}

TEST_F(PrefsFixture, EachDamageGetsABackupOfItsOwnAndTheGoodValuesStay) {
    std::filesystem::create_directories(dir);
    // A text cut short, a good text with one bad value, and a list where an object is needed. Only
    // the second still yields music, hence n == 2 below.
    const char* damages[] = {"{\"music\": 1, \"sound\": ", "{\"music\": 1, \"sound\": \"loud\"}", "[1, 2]"};
    for (int n = 1; n <= 3; ++n) {
        const char* damage = damages[n - 1];
        // The unnamed stream closes at the end of this statement, so the damage is on disk before
        // Preferences opens the file.
        std::ofstream(dir / "prefs.json") << damage;
        // Must exist before prefs, because the warning is raised while the file is loaded in the
        // constructor.
        test::LogRecorder log;
        Preferences prefs(dir);
        EXPECT_EQ(log.Count(log::Level::Warning), 1) << damage;
        EXPECT_EQ(prefs.HasKey("music"), n == 2) << damage;
        EXPECT_FALSE(prefs.HasKey("sound")) << damage;
        const auto backup = dir / ("prefs.json.bak" + std::to_string(n));
        std::ifstream in(backup);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damage) << "earlier backups stay";
        prefs.SetInt("sound", 1);
        // prefs is still alive here, so SetInt itself must have written the file; nothing waits
        // for the destructor.
        EXPECT_EQ(Preferences(dir).GetInt("sound"), 1) << "a fresh file is written after the damage";
        EXPECT_EQ(Preferences(dir).HasKey("music"), n == 2);
    }
}

TEST_F(PrefsFixture, AFileThatCannotBeReadIsNeverOverwritten) {
    std::filesystem::create_directories(dir);
    // The path exists but cannot be read as a file, which must not be taken for a first run with
    // no preferences.
    std::filesystem::create_directory(dir / "prefs.json"); // a folder where the file should be
    test::LogRecorder log;
    Preferences prefs(dir);
    EXPECT_EQ(log.Count(log::Level::Warning), 1);
    EXPECT_FALSE(prefs.Saves());
    prefs.SetInt("music", 0);
    EXPECT_EQ(prefs.GetInt("music", 1), 0) << "the run keeps its values in memory";
    EXPECT_TRUE(std::filesystem::is_directory(dir / "prefs.json"));
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.tmp"));
}

} // namespace
} // namespace wb
