#pragma once
#include <string>
#include <system_error>

/// Folder operations.
class FileSystemHelper {
public:
    /// Copies `fromDir` into `toDir` (made when missing) with every file and folder below it,
    /// overwriting files of the same name. Returns the first file error, which stops the copy.
    static std::error_code CopyFolder(const std::string& fromDir, const std::string& toDir);
};
