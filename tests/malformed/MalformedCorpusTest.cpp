/*
 * Runs the built program on a copy of the game's assets overlaid with one broken case at a time,
 * first to check the data and then to play a short headless battle. Every case has its own
 * temporary folder, so no case sees another's files. The program is a child process, so a crash or
 * a hang there becomes a result of RunProgram and does not take the test down. WB_ASSETS must be
 * set in the environment.
 */
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>

namespace wb {
namespace {

// Called when the tests are registered, before any runs. Directory order is unspecified, so
// sorting keeps the order of cases stable.
std::vector<std::string> Cases() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(WB_CORPUS))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

/// Lays the case's files over `assets`. A name ending in ".link" becomes a link to the path it holds,
/// ".fifo" a FIFO and ".folder" a folder, in place of the file of the name without that ending.
/// Returns the replaced files.
std::vector<std::filesystem::path> Overlay(const std::filesystem::path& source,
                                           const std::filesystem::path& assets) {
    std::vector<std::filesystem::path> replaced;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
        if (!entry.is_regular_file())
            continue;
        auto target = assets / std::filesystem::relative(entry.path(), source);
        const std::string ending = target.extension().string();
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        // Drops only the last ending: "game.json.link" replaces "game.json".
        if (ending == ".link" || ending == ".fifo" || ending == ".folder")
            target.replace_extension();
        // Clears whatever holds the name, since a link or FIFO cannot be created over an existing
        // entry. The parent may be missing when a case adds a new path.
        std::filesystem::remove_all(target);
        std::filesystem::create_directories(target.parent_path());
        if (ending == ".link")
            std::filesystem::create_symlink(bytes, target);
        else if (ending == ".fifo")
            ::mkfifo(target.c_str(), 0600);
        else if (ending == ".folder")
            std::filesystem::create_directory(target);
        else
            std::ofstream(target, std::ios::binary) << bytes;
        replaced.push_back(target);
    }
    return replaced;
}

/// Runs the program with `arguments`, bounded in time; the exit code, or -1 for a signal or the bound.
int RunProgram(const std::string& arguments, const std::filesystem::path& output) {
    // Input comes from /dev/null so that the program cannot wait for a terminal.
    const std::string command = "timeout -s KILL 120 " + std::string(WB_PROGRAM) + " " + arguments + " >" +
                                output.string() + " 2>&1 </dev/null";
    const int status = std::system(command.c_str());
    // `timeout` uses codes from 124 up for its own failures, and a shell reports death by a signal
    // as 128 plus its number, such as 139 for signal 11.
    if (!WIFEXITED(status) || WEXITSTATUS(status) >= 124)
        return -1;
    return WEXITSTATUS(status);
}

// A file that cannot be opened reads as an empty string.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

class MalformedCorpus : public testing::TestWithParam<std::string> {};

TEST_P(MalformedCorpus, TheCheckNamesEveryBrokenFileAndABattleEndsNormally) {
    test::TempFolder dir;
    const auto assets = dir.Path() / "assets";
    std::filesystem::copy(std::getenv("WB_ASSETS"), assets, std::filesystem::copy_options::recursive);
    const auto replaced = Overlay(std::filesystem::path(WB_CORPUS) / GetParam(), assets);

    const auto checkLog = dir.Path() / "check.log";
    // Exactly 1 is wanted: 0 would mean the damage went unnoticed, -1 a crash or a hang.
    EXPECT_EQ(RunProgram("--check-data --data-dir " + assets.string(), checkLog), 1) << Read(checkLog);
    const std::string report = Read(checkLog);
    // The colon keeps a path from matching as the start of a longer one.
    for (const auto& file : replaced)
        EXPECT_NE(report.find(file.string() + ":"), std::string::npos) << file << " not named in\n" << report;

    const auto battleLog = dir.Path() / "battle.log";
    const int code = RunProgram(
        "--headless --battle --autoplay --seconds 3 --seed 1 --data-dir " + assets.string(), battleLog);
    // The battle may play or refuse the data; it may not crash or hang.
    EXPECT_TRUE(code == 0 || code == 1) << "the battle ended with " << code << "\n" << Read(battleLog);
}

// Test names allow only letters, digits and underscores, so "bad-wav" becomes "bad_wav". Two
// folders that differ only in that character would clash.
INSTANTIATE_TEST_SUITE_P(Corpus, MalformedCorpus, testing::ValuesIn(Cases()), [](const auto& info) {
    std::string name = info.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

} // namespace
} // namespace wb
