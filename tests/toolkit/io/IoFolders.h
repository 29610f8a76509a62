/*
 * Redirects two environment variables for the lifetime of one object and puts the earlier values
 * back at its end. The environment belongs to the whole process, so the object has to exist before
 * the tested code looks up its folders.
 */
#pragma once
#include "TestWav.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace wb::test {

/// Points $XDG_DATA_HOME and $XDG_CACHE_HOME at a fresh temporary folder while alive, so a test never
/// reaches the player's own saves or caches, however it is started.
class IoFolders {
public:
    IoFolders()
        : data(Swap("XDG_DATA_HOME", dir.Path() / "data")),
          cache(Swap("XDG_CACHE_HOME", dir.Path() / "cache")) {}
    ~IoFolders() {
        Restore("XDG_DATA_HOME", data);
        Restore("XDG_CACHE_HOME", cache);
    }
    IoFolders(const IoFolders&) = delete;
    IoFolders& operator=(const IoFolders&) = delete;

    // Only names the folder; nothing here creates it, so a test that writes there directly has to
    // make it first.
    [[nodiscard]] std::filesystem::path Saves() const { return dir.Path() / "data" / "wavebreak"; }
    [[nodiscard]] std::filesystem::path Cache() const { return dir.Path() / "cache" / "wavebreak"; }
    [[nodiscard]] const std::filesystem::path& Root() const { return dir.Path(); }

private:
    static std::optional<std::string> Swap(const char* name, const std::filesystem::path& value) {
        const char* old = std::getenv(name);
        // The text is copied before setenv runs, because changing the variable may invalidate the
        // pointer from getenv.
        std::optional<std::string> kept = old ? std::optional<std::string>(old) : std::nullopt;
        ::setenv(name, value.c_str(), 1);
        return kept;
    }
    // An empty optional means the variable did not exist, so it is removed again and not set to an
    // empty text.
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }

    // Must stay the first member: the initialisers of the other two already use its path.
    TempFolder dir;
    std::optional<std::string> data;
    std::optional<std::string> cache;
};

} // namespace wb::test
