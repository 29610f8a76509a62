#include "platform/prefs/Preferences.h"
#include "support/LogRecorder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace wb {
namespace {

class PrefsFixture : public ::testing::Test {
protected:
    void SetUp() override {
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

TEST_F(PrefsFixture, DamagedFileIsKeptAsideAndReplacedByDefaults) {
    std::filesystem::create_directories(dir);
    for (const char* damage : {"{\"music\": 1, \"sound\": ", "{\"music\": \"loud\"}", "[1, 2]"}) {
        std::ofstream(dir / "prefs.json") << damage;
        test::LogRecorder log;
        Preferences prefs(dir);
        EXPECT_FALSE(prefs.HasKey("music")) << damage;
        EXPECT_EQ(log.Count(log::Level::Warning), 1) << damage;
        EXPECT_TRUE(std::filesystem::exists(dir / "prefs.json.bak"));
        prefs.SetInt("sound", 1);
        EXPECT_EQ(Preferences(dir).GetInt("sound"), 1) << "a fresh file is written after the damage";
    }
}

} // namespace
} // namespace wb
