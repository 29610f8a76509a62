/*
 * Exercises the file sink on a real temporary folder: the JSON line format, rotation at a size
 * cap, and what happens when a file cannot be moved or opened. It also checks the file written by
 * an initialised back-end and the choice of the default folder from environment variables. Records
 * of equal length let the rotation tests work out exactly which events each file must hold.
 */
#include "services/analytics/AnalyticsBackends.h"
#include "services/analytics/AnalyticsSink.h"
#include "support/LogRecorder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

struct TempDir : ::testing::Test {
    // The process id and the test name keep tests that run at the same time out of each other's
    // folder.
    fs::path dir =
        fs::temp_directory_path() / ("wb_analytics_" + std::to_string(getpid()) + "_" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears leftovers but does not create the folder, so a sink has to make the missing folders
    // itself.
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // A file that cannot be opened gives an empty list, so callers check the number of lines.
    static std::vector<std::string> ReadLines(const fs::path& file) {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
};

// Numbers with the same count of digits give lines of the same length, which the rotation tests
// rely on by staying between 10 and 39.
AnalyticsRecord Numbered(int n) {
    return {"T", "custom", "Event" + std::to_string(n), std::nullopt, {{"n", n}}};
}

TEST(AnalyticsJson, OneLineHoldsTimeKindNameValueAndFields) {
    // Without fields the key is left out altogether, and below the same holds for a missing value.
    EXPECT_EQ(ToJsonLine({"2024-01-01T00:00:00.000Z", "design", "Score", 42.0f, {}}),
              R"({"time":"2024-01-01T00:00:00.000Z","kind":"design","name":"Score","value":42.0})");
    EXPECT_EQ(ToJsonLine({"T", "custom", "LevelFail", std::nullopt, {{"level", "Level0001"}, {"score", 17}}}),
              R"({"time":"T","kind":"custom","name":"LevelFail","fields":{"level":"Level0001","score":17}})");
}

TEST_F(TempDir, AppendsOneParsableLinePerEvent) {
    JsonLinesFileSink sink(dir / "a" / "events.jsonl");
    sink.Write(Numbered(1));
    sink.Write(Numbered(2));
    const auto lines = ReadLines(dir / "a" / "events.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[1])["fields"]["n"], 2);
}

TEST_F(TempDir, RotatesBeforeTheCapAndKeepsAFixedNumberOfOldFiles) {
    const fs::path file = dir / "events.jsonl";
    // The extra byte is the line break written after each record.
    const std::size_t lineSize = ToJsonLine(Numbered(10)).size() + 1;
    // Each file holds three lines and two old files are kept. Of events 10 to 39, the current file
    // ends with 37 to 39, .1 holds 34 to 36 and .2 holds 31 to 33; everything earlier is gone.
    JsonLinesFileSink sink(file, 3 * lineSize, 2);
    for (int n = 10; n < 40; ++n) {
        sink.Write(Numbered(n));
    }
    for (const auto* name : {"events.jsonl", "events.jsonl.1", "events.jsonl.2"}) {
        ASSERT_TRUE(fs::exists(dir / name)) << name;
        EXPECT_LE(fs::file_size(dir / name), 3 * lineSize) << name;
    }
    EXPECT_FALSE(fs::exists(dir / "events.jsonl.3"));
    const auto newest = ReadLines(file);
    ASSERT_EQ(newest.size(), 3u);
    EXPECT_EQ(newest.back(), ToJsonLine(Numbered(39)));
    EXPECT_EQ(ReadLines(dir / "events.jsonl.1").front(), ToJsonLine(Numbered(34)));
    EXPECT_EQ(ReadLines(dir / "events.jsonl.2").front(), ToJsonLine(Numbered(31)));
}

TEST_F(TempDir, WhenTheFullFileCannotBeMovedAsideWritingStopsAtTheCap) {
    const fs::path file = dir / "events.jsonl";
    // A folder with something in it where the old file must go: the move fails even for root, as it
    // does for anyone in a read-only folder.
    fs::create_directories(dir / "events.jsonl.1");
    std::ofstream(dir / "events.jsonl.1" / "keep") << "x";
    const std::size_t lineSize = ToJsonLine(Numbered(10)).size() + 1;
    JsonLinesFileSink sink(file, 3 * lineSize, 1);
    wb::test::LogRecorder log;
    // Ten events, of which three fit under the cap; the other seven are dropped with a single
    // warning.
    for (int n = 10; n < 20; ++n) {
        sink.Write(Numbered(n));
    }
    EXPECT_EQ(ReadLines(file).size(), 3u);
    EXPECT_LE(fs::file_size(file), 3 * lineSize);
    EXPECT_EQ(log.Count(wb::log::Level::Warning), 1);
}

TEST_F(TempDir, AnUnwritableFileWarnsOnceDropsEventsAndRecovers) {
    fs::create_directories(dir);
    std::ofstream(dir / "blocker") << "a file where the folder should be";
    // The parent path is a plain file, so the folder cannot be created and both writes fail.
    JsonLinesFileSink sink(dir / "blocker" / "events.jsonl");
    wb::test::LogRecorder log;
    sink.Write(Numbered(1));
    sink.Write(Numbered(2));
    EXPECT_EQ(log.Count(wb::log::Level::Warning), 1);

    fs::remove(dir / "blocker");
    // The sink tries again on the next write. Events 1 and 2 were not kept for later, so the file
    // holds event 3 alone.
    sink.Write(Numbered(3));
    EXPECT_EQ(ReadLines(dir / "blocker" / "events.jsonl"),
              (std::vector<std::string>{ToJsonLine(Numbered(3))}));
}

TEST_F(TempDir, InitialisedGameAnalyticsWritesItsOwnFile) {
    GameAnalyticsBackend backend;
    backend.Initialize(dir);
    backend.DesignEvent("Hello", 1.5f);
    const auto lines = ReadLines(dir / GameAnalyticsBackend::FILE_NAME);
    ASSERT_EQ(lines.size(), 1u);
    const auto j = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(j["kind"], "design");
    EXPECT_EQ(j["value"], 1.5);
    // The real clock is in use here, so just the length of the time stamp is compared.
    EXPECT_EQ(j["time"].get<std::string>().size(), std::string("2024-01-01T00:00:00.000Z").size());
}

/// Sets an environment variable for one test.
struct ScopedEnv {
    ScopedEnv(const char* name, const char* value) : name(name) {
        // The old value is copied into a string before the change, because setenv may invalidate
        // the pointer getenv returned.
        if (const char* old = std::getenv(name)) {
            previous = old;
        }
        // A null value removes the variable for the length of the scope.
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { previous ? setenv(name, previous->c_str(), 1) : unsetenv(name); }
    // Kept as a pointer and used again in the destructor, so the name must outlive the object, as
    // a literal does.
    const char* name;
    std::optional<std::string> previous;
};

TEST(AnalyticsDirectory, FollowsTheStateHomeElseTheHomeFolder) {
    // Declared first and so restored last; the inner scopes put XDG_STATE_HOME back before the
    // next case sets it.
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv state("XDG_STATE_HOME", "/var/state");
        EXPECT_EQ(DefaultAnalyticsDirectory(), fs::path("/var/state/wavebreak/analytics"));
    }
    {
        ScopedEnv state("XDG_STATE_HOME", "relative/is/ignored");
        EXPECT_EQ(DefaultAnalyticsDirectory(), fs::path("/home/player/.local/state/wavebreak/analytics"));
    }
    ScopedEnv state("XDG_STATE_HOME", nullptr);
    EXPECT_EQ(DefaultAnalyticsDirectory(), fs::path("/home/player/.local/state/wavebreak/analytics"));
}

} // namespace
