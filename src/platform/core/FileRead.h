#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace wb {

/// What reading a whole file gave: its bytes, or why there are none.
struct FileRead {
    std::string bytes;
    /// Empty when the file was read; otherwise what was wrong, for a message after the file's name.
    std::string error;
    /// Nothing at that path (the error says so too).
    bool missing = false;
};

/// Reads a whole file of at most `limit` bytes. Only regular files are read: a folder, a FIFO, a
/// device (a link to /dev/zero) or a socket is refused without waiting on it, and so is a file above
/// the limit, so no input can block the program or take all its memory.
FileRead ReadRegularFile(const std::filesystem::path& file, std::uintmax_t limit);

} // namespace wb
