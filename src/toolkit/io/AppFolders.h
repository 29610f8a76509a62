#pragma once
#include <string>

/// Where the persistent and cache folders are.
struct AppFolders {
    /// $XDG_DATA_HOME/wavebreak (~/.local/share/wavebreak when unset or not absolute).
    [[nodiscard]] static std::string PersistentDataPath();
    /// $XDG_CACHE_HOME/wavebreak (~/.cache/wavebreak when unset or not absolute).
    [[nodiscard]] static std::string TemporaryCachePath();
};
