#pragma once
#include <filesystem>
#include <map>
#include <string>

namespace wb {

/// Integer preferences by key, kept in one JSON file and written atomically on every change
/// (temporary file, fsync, rename, fsync of the folder), so a crash never leaves half a file.
/// A damaged file is logged as a warning, kept aside as "<file>.bak" and replaced by defaults.
class Preferences {
public:
    /// Preferences in `folder`/prefs.json; the folder is created when missing.
    explicit Preferences(std::filesystem::path folder);

    /// $XDG_CONFIG_HOME/wavebreak, or ~/.config/wavebreak when unset.
    static std::filesystem::path DefaultFolder();

    [[nodiscard]] bool HasKey(const std::string& key) const;
    [[nodiscard]] int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    void DeleteKey(const std::string& key);

    [[nodiscard]] const std::filesystem::path& File() const { return file; }

private:
    void Load();
    void Save() const;

    std::filesystem::path file;
    std::map<std::string, int> values;
};

} // namespace wb
