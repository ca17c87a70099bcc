/*
 * Notes the file's length before writing, writes until all the text is out, and on a failure
 * shortens the file to that length. An empty result means that both the writing and the close
 * succeeded; otherwise the caller gets the system's reason as text.
 */
#include "tournament/WholeAppend.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace tarnwick {

namespace {

std::string systemReason(int error) {
    return std::error_code(error, std::generic_category()).message();
}

}  // namespace

std::optional<AppendFailure> appendWhole(const std::filesystem::path& path, std::string_view text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return AppendFailure{systemReason(errno)};
    struct stat before {};
    if (::fstat(fd, &before) != 0) {
        // Kept first, as close may overwrite errno.
        const int error = errno;
        ::close(fd);
        return AppendFailure{systemReason(error)};
    }
    std::size_t written = 0;
    int error = 0;
    // One write may take only part of the text. An interrupted one (EINTR) leaves error at 0 and
    // is tried again.
    while (written < text.size() && error == 0) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n > 0)
            written += static_cast<std::size_t>(n);
        else if (n == 0 || errno != EINTR)
            error = n == 0 ? EIO : errno;
    }
    if (error == 0) {
        if (::close(fd) == 0) return std::nullopt;
        // Some file systems report a failed write only when the file is closed.
        error = errno;
        // After close the descriptor can no longer be used, so the cut goes by path.
        return AppendFailure{systemReason(error), ::truncate(path.c_str(), before.st_size) == 0};
    }
    const bool cutBack = ::ftruncate(fd, before.st_size) == 0;
    ::close(fd);
    return AppendFailure{systemReason(error), cutBack};
}

}  // namespace tarnwick
