#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace wb {

/// What the text of a preference file holds: every value that is an integer, and a line for each
/// that is not (or for a file that is no JSON object at all).
struct PreferenceText {
    std::map<std::string, int> values;
    std::vector<std::string> problems;
};
[[nodiscard]] PreferenceText ReadPreferenceText(const std::string& text, const std::string& file);

/// Integer preferences by key, kept in one JSON file and written atomically on every change
/// (temporary file, fsync, rename, fsync of the folder), so a crash never leaves half a file.
/// A damaged file is copied aside to the next free "<file>.bak1", "<file>.bak2"... and its good values
/// are kept. A file that cannot be read at all (no permission, not a regular file, too large) is never
/// overwritten: that run keeps its values in memory only.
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
    /// False when the file on disk is kept as it is this run (it could not be read or backed up).
    [[nodiscard]] bool Saves() const { return saves; }

private:
    void Load();
    void Save() const;
    /// Copies the damaged file to the next free numbered backup; false when none could be made.
    bool BackUp(std::filesystem::path& backup) const;

    std::filesystem::path file;
    std::map<std::string, int> values;
    bool saves = true;
};

} // namespace wb
