#include "platform/core/FileRead.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wb {

namespace {

/// Closes the descriptor however the read ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

FileRead ReadRegularFile(const std::filesystem::path& file, std::uintmax_t limit) {
    FileRead r;
    // Non-blocking, so that opening a FIFO nobody writes to returns at once.
    Descriptor d{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (d.fd < 0) {
        r.missing = errno == ENOENT;
        r.error = fmt::format("cannot be opened ({})", std::strerror(errno));
        return r;
    }
    struct stat st {};
    if (::fstat(d.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        r.error = S_ISDIR(st.st_mode) ? "is a folder, not a file" : "is not a regular file";
        return r;
    }
    const auto size = static_cast<std::uintmax_t>(st.st_size);
    if (size > limit) {
        r.error = fmt::format("is {} bytes, more than the {} a file may have", size, limit);
        return r;
    }
    r.bytes.resize(size);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(d.fd, r.bytes.data() + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            r.error = fmt::format("cannot be read ({})", std::strerror(errno));
            r.bytes.clear();
            return r;
        }
        if (n == 0)
            break; // shrank while being read: what is there is the file
        done += static_cast<std::size_t>(n);
    }
    r.bytes.resize(done);
    return r;
}

} // namespace wb
