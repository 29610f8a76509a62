/*
 * Pins the exact text AssetsFolderProblem returns for a usable folder, where it is empty, and for
 * four paths that cannot be used.
 */
#include "app/Game.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace wb::app {
namespace {

TEST(AssetsFolder, AFolderThatCannotServeIsNamedWithWhatToUse) {
    test::TempFolder dir;
    const auto build = dir.Path() / "build";
    // Only data exists here, as in a source tree to which the build has not added the generated
    // folders.
    const auto source = dir.Path() / "source";
    for (const char* folder : {"build/sounds", "build/fonts", "build/data", "source/data"})
        std::filesystem::create_directories(dir.Path() / folder);
    // A file in place of a folder gets the same text as nothing at all.
    std::ofstream(dir.Path() / "plain") << "x";
    // Beyond the 255-byte name limit common to file systems, so the lookup fails with an error of
    // its own, which the message must quote.
    const std::string longName(300, 'a');
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {build, ""},
        {source, source.string() +
                     " lacks the sounds, icons and fonts that the build generates; use --data-dir " +
                     build.string() + ", which the build refreshes from the repository's assets/"},
        {dir.Path() / "missing",
         "no assets folder at " + (dir.Path() / "missing").string() + " (use --data-dir DIR)"},
        {dir.Path() / "plain",
         "no assets folder at " + (dir.Path() / "plain").string() + " (use --data-dir DIR)"},
        {dir.Path() / longName / "x", "no assets folder at " + (dir.Path() / longName / "x").string() +
                                          " (File name too long) (use --data-dir DIR)"},
    };
    for (const auto& [folder, problem] : cases)
        EXPECT_EQ(AssetsFolderProblem(folder, build), problem);
}

} // namespace
} // namespace wb::app
