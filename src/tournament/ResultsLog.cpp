#include "tournament/ResultsLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>

#include "records/Quoting.h"

namespace tarnwick {

namespace {

struct AppendFailure {
    std::string why;
    bool cutBack = true;  // the file has its earlier length again
};

std::string systemReason(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// Writes text at the end of the file, creating it if need be. When a write fails part way (a
// full disk, a file size limit) the file is cut back to the length it had before, so that it
// never ends in part of a line.
std::optional<AppendFailure> appendWhole(const std::filesystem::path& path, std::string_view text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return AppendFailure{systemReason(errno)};
    struct stat before {};
    if (::fstat(fd, &before) != 0) {
        const int error = errno;
        ::close(fd);
        return AppendFailure{systemReason(error)};
    }
    std::size_t written = 0;
    int error = 0;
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
        return AppendFailure{systemReason(error), ::truncate(path.c_str(), before.st_size) == 0};
    }
    const bool cutBack = ::ftruncate(fd, before.st_size) == 0;
    ::close(fd);
    return AppendFailure{systemReason(error), cutBack};
}

}  // namespace

ResultsLog::ResultsLog(std::filesystem::path path, GameView& view)
    : path_(std::move(path)), view_(view) {}

bool ResultsLog::begin(std::string_view fileName) {
    const std::string now = timeOfDay(std::chrono::system_clock::now());
    const bool written = append({startLine(fileName, now), headerLine(fileName)});
    started_ = std::chrono::steady_clock::now();
    return written;
}

bool ResultsLog::addCycle(std::string_view fileName, const CycleScores& scores) {
    for (int p = 0; p < pairingCount; ++p) {
        if (scores[p].forA) ++winsOfA_[p];
    }
    return append({cycleLine(fileName, scores)});
}

bool ResultsLog::addSkip(std::string_view fileName, std::string_view reason) {
    return append({skipLine(fileName, reason)});
}

bool ResultsLog::end(std::string_view fileName) {
    // A steady clock, unlike seconds since midnight, survives a run past midnight.
    const std::chrono::duration<float> used = std::chrono::steady_clock::now() - started_;
    const std::string now = timeOfDay(std::chrono::system_clock::now());
    return append(
        {countsLine(winsOfA_), endTimeLine(fileName, now), usedTimeLine(fileName, used.count())});
}

bool ResultsLog::append(std::initializer_list<std::string> lines) {
    if (failed_) return false;
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    const auto failure = appendWhole(path_, text);
    if (failure) {
        failed_ = true;
        const std::string state = failure->cutBack ? "it is left as it was before these lines"
                                                   : "it may end in part of a line";
        view_.showMessage("The results file " + printableName(path_.string()) +
                              " cannot be written (" + failure->why + "); " + state +
                              ", and the run stops here.",
                          MessageButtons::ok, MessageTitle::application);
    }
    return !failed_;
}

}  // namespace tarnwick
