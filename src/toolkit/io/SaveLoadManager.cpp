/*
 * Keeps each record as an indented JSON file in the persistent data folder, named after its
 * registered type and a postfix. Save, Load and Remove all get their path from PathFor, which
 * rejects a missing type and leaves the name check to SaveFilePath; without a path they return
 * false and touch no file. RecordJson does the conversion in both directions.
 */
#include "toolkit/io/SaveLoadManager.h"

#include "platform/core/Log.h"
#include "platform/core/StorageNotice.h"
#include "toolkit/io/AppFolders.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

/// The save file of a registered type; none (logged) for an unregistered type or a refused name.
std::optional<std::string> PathFor(const wb::TypeInfo* type, const std::string& postFix) {
    if (!type) {
        wb::log::Error("SaveLoadManager: the type of the record is not registered, so it has no save file");
        return std::nullopt;
    }
    return SaveLoadManager::SaveFilePath(type->name, postFix);
}

} // namespace

std::optional<std::string> SaveLoadManager::SaveFilePath(const std::string& typeName,
                                                         const std::string& postFix) {
    // The joined name is checked, not its parts: "A." and ".b" are each harmless but together
    // contain "..".
    const std::string name = typeName + postFix;
    // The name is one file in the folder: no separators, no way up, nothing empty.
    if (typeName.empty() || name.find_first_of("/\\") != std::string::npos ||
        name.find("..") != std::string::npos || name.find('\0') != std::string::npos) {
        wb::log::Error(
            "SaveLoadManager: the save name \"{0}\" is refused: it may hold no '/', '\\' or \"..\"", name);
        return std::nullopt;
    }
    // Type Progress with postfix _2 gives Progress_2.json in the data folder.
    return (fs::path(AppFolders::PersistentDataPath()) / (name + ".json")).string();
}

bool SaveLoadManager::Save(const wb::TypeInfo* type, const void* record, const std::string& postFix) {
    const auto path = PathFor(type, postFix);
    if (!path)
        return false;
    std::error_code error;
    // A failure here is not checked on its own: without the folder the file below cannot be
    // opened, and that is logged.
    fs::create_directories(fs::path(*path).parent_path(), error);
    // Written beside the file and moved over it, so a failed write never leaves half a save.
    const std::string temporary = *path + ".tmp";
    {
        // The enclosing block closes the stream before the rename. A leftover temporary file is
        // truncated.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << WriteRecordJson(*type, record, true);
        // Flushing pushes the buffered text out, so a write error shows up here, before the old
        // save is replaced; a failed open is caught here as well.
        if (!out.flush()) {
            wb::log::Error("SaveLoadManager: cannot write {0}", *path);
            return false;
        }
    }
    fs::rename(temporary, *path, error);
    if (error) {
        wb::log::Error("SaveLoadManager: cannot write {0}: {1}", *path, error.message());
        // This call overwrites `error`, so the message has to be logged before it.
        fs::remove(temporary, error);
        return false;
    }
    wb::storage::Written();
    return true;
}

bool SaveLoadManager::Load(const wb::TypeInfo* type, void* record, const std::string& postFix) {
    const auto path = PathFor(type, postFix);
    if (!path)
        return false;
    std::error_code error;
    // A missing save is an ordinary case: false without a log entry, and the record keeps its
    // values.
    if (!fs::is_regular_file(*path, error))
        return false;
    std::ifstream in(*path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return ReadRecordJson(*type, record, text.str(), *path);
}

bool SaveLoadManager::Remove(const wb::TypeInfo* type, const std::string& postFix) {
    const auto path = PathFor(type, postFix);
    if (!path)
        return false;
    std::error_code error;
    // Removing a file that does not exist is no error, so the result is true then too.
    fs::remove(*path, error);
    if (error)
        wb::log::Error("SaveLoadManager: cannot delete {0}: {1}", *path, error.message());
    return !error;
}

void SaveLoadManager::ClearPersistentData() {
    std::error_code error;
    // Deletes only regular files directly in the folder; subfolders and their contents stay. If
    // the folder cannot be opened, the loop has nothing to visit.
    for (const fs::directory_entry& entry : fs::directory_iterator(AppFolders::PersistentDataPath(), error))
        if (entry.is_regular_file(error))
            fs::remove(entry.path(), error);
}
