#include "toolkit/io/FileSystemHelper.h"

#include <filesystem>

namespace fs = std::filesystem;

// Copies a folder tree depth first, passing the first error code it meets up through the
// recursion.
std::error_code FileSystemHelper::CopyFolder(const std::string& fromDir, const std::string& toDir) {
    std::error_code error;
    fs::create_directories(toDir, error);
    if (error)
        return error;
    for (const fs::directory_entry& entry : fs::directory_iterator(fromDir, error)) {
        const fs::path target = fs::path(toDir) / entry.path().filename();
        // The recursive call creates the subfolder itself, so empty folders are copied too.
        // Entries that are neither folders nor regular files are skipped.
        if (entry.is_directory(error))
            error = CopyFolder(entry.path().string(), target.string());
        else if (entry.is_regular_file(error))
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing, error);
        if (error)
            return error;
    }
    return error;
}
