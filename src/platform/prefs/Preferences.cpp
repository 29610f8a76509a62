/*
 * Keeps named integers in memory and mirrors them to a JSON file in the user's configuration
 * folder. The constructor loads the file once; after that, lookups are answered from memory, and a
 * change that alters something rewrites the whole file at once. Damaged content is copied to a
 * numbered backup before the good values are written over it. When the file cannot be read or
 * backed up, the saves flag goes false and later changes stay in memory.
 */
#include "platform/prefs/Preferences.h"

#include "platform/core/FileRead.h"
#include "platform/core/Log.h"
#include "platform/core/StorageNotice.h"
#include "platform/serialize/JsonFile.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace wb {

namespace {

/// A preference file holds a few dozen numbers; anything much larger is not one.
constexpr std::uintmax_t MAX_FILE_BYTES = 1u << 20;
/// Numbered backups of damaged files; past this many the damaged file is left in place instead.
constexpr int MAX_BACKUPS = 20;

// A write may take only part of the data, so this loops from where the last one stopped: if 60 of
// 100 bytes go out, the next call offers the remaining 40. A call interrupted by a signal is
// repeated.
bool WriteAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A rename is an entry in the folder, so the folder itself must be synced for it to survive a
// power loss. This is best effort: failures are ignored.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::filesystem::path Preferences::DefaultFolder() {
    // A relative XDG_CONFIG_HOME is ignored, since it would move the folder with the working
    // directory.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "wavebreak";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".config" / "wavebreak";
}

Preferences::Preferences(std::filesystem::path folder) : file(folder / "prefs.json") {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        log::Warning("Preferences folder {0} cannot be created: {1}", folder.string(), ec.message());
    Load();
}

PreferenceText ReadPreferenceText(const std::string& text, const std::string& file) {
    PreferenceText r;
    LoadErrors errors;
    const auto parsed = ParseJson(text, file, errors);
    if (!parsed) {
        // Relies on ParseJson reporting at least one error whenever it returns nothing.
        r.problems.push_back(errors.front().message);
        return r;
    }
    if (!parsed->is_object()) {
        r.problems.push_back("expected an object of integers, got " + DescribeJson(*parsed));
        return r;
    }
    for (auto it = parsed->begin(); it != parsed->end(); ++it) {
        // One bad entry costs only itself: {"a": 1, "b": "x"} yields a = 1 and one problem for /b.
        if (const auto v = JsonInt(it.value()))
            r.values[it.key()] = *v;
        else
            r.problems.push_back("/" + it.key() + ": expected an integer, got " + DescribeJson(it.value()));
    }
    return r;
}

void Preferences::Load() {
    const FileRead read = ReadRegularFile(file, MAX_FILE_BYTES);
    if (read.missing)
        return; // first run
    if (!read.error.empty()) {
        // From here Save returns at once, so a file that could not be read is never replaced by
        // defaults.
        saves = false;
        log::Warning("Preferences file {0} {1}; defaults used this time, and the file is left as it is",
                     file.string(), read.error);
        return;
    }
    PreferenceText text = ReadPreferenceText(read.bytes, file.string());
    values = std::move(text.values);
    if (text.problems.empty())
        return;
    std::string problems;
    for (const auto& p : text.problems)
        problems += (problems.empty() ? "" : "; ") + p;
    std::filesystem::path backup;
    if (!BackUp(backup)) {
        saves = false;
        log::Warning(
            "Preferences file {0} is damaged ({1}) and cannot be backed up; its good values are used "
            "this time, and the file is left as it is",
            file.string(), problems);
        return;
    }
    log::Warning("Preferences file {0} is damaged ({1}); kept as {2}, its good values are kept",
                 file.string(), problems, backup.string());
    // Must follow the backup, because saving replaces the damaged original. The rewritten file
    // holds only the good values.
    Save();
}

bool Preferences::BackUp(std::filesystem::path& backup) const {
    for (int n = 1; n <= MAX_BACKUPS; ++n) {
        backup = file.string() + ".bak" + std::to_string(n);
        std::error_code ec;
        // A name that cannot be checked counts as taken, so no existing backup is overwritten.
        if (std::filesystem::exists(backup, ec) || ec)
            continue;
        return std::filesystem::copy_file(file, backup, ec) && !ec;
    }
    return false;
}

bool Preferences::HasKey(const std::string& key) const {
    return values.count(key) != 0;
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    auto it = values.find(key);
    return it == values.end() ? defaultValue : it->second;
}

void Preferences::SetInt(const std::string& key, int value) {
    auto it = values.find(key);
    // Setting the value already held costs no disk write.
    if (it != values.end() && it->second == value)
        return;
    values[key] = value;
    Save();
}

void Preferences::DeleteKey(const std::string& key) {
    if (values.erase(key))
        Save();
}

void Preferences::Save() const {
    if (!saves)
        return;
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : values)
        j[k] = v;
    const std::string data = j.dump(2) + "\n";
    // Written beside the real file, so the rename stays within one file system and swaps it in
    // whole.
    const auto temp = std::filesystem::path(file.string() + ".tmp");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    bool ok = fd >= 0 && WriteAll(fd, data) && ::fsync(fd) == 0;
    if (fd >= 0)
        ok = (::close(fd) == 0) && ok;
    if (ok)
        ok = ::rename(temp.c_str(), file.c_str()) == 0;
    if (!ok) {
        log::Warning("Preferences cannot be saved to {0}: {1}", file.string(), std::strerror(errno));
        ::unlink(temp.c_str());
        return;
    }
    SyncFolder(file.parent_path());
    storage::Written();
}

} // namespace wb
