/*
 * Builds the application's data and cache folder paths from environment variables, without
 * creating the folders.
 */
#include "toolkit/io/AppFolders.h"

#include <cstdlib>
#include <filesystem>

namespace {

std::string XdgFolder(const char* variable, const char* fallbackBelowHome) {
    if (const char* xdg = std::getenv(variable); xdg && *xdg == '/')
        return (std::filesystem::path(xdg) / "wavebreak").string();
    // With HOME unset or empty the path becomes relative to the working directory, such as
    // ./.cache/wavebreak.
    const char* home = std::getenv("HOME");
    return (std::filesystem::path(home && *home ? home : ".") / fallbackBelowHome / "wavebreak").string();
}

} // namespace

std::string AppFolders::PersistentDataPath() {
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}

std::string AppFolders::TemporaryCachePath() {
    return XdgFolder("XDG_CACHE_HOME", ".cache");
}
