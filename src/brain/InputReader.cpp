/*
 * Runs a thread that polls the input and a wake pipe together, reads up to 64 KiB at a time and
 * pushes the lines cut from it. The end of the input closes the queue, which lets the other side
 * drain what is left.
 */
#include "brain/InputReader.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <system_error>
#include <vector>

#include "brain/LineSplitter.h"

namespace tarnwick::brain {

InputReader::InputReader(int input, CommandQueue& queue) : input_(input), queue_(queue) {
    if (pipe2(wake_.data(), O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "no pipe for the input reader");
    }
    thread_ = std::thread(&InputReader::run, this);
}

InputReader::~InputReader() {
    // The thread may be waiting inside push, where the pipe cannot reach it, so the queue is shut
    // first; the byte then ends a wait in poll.
    queue_.shut();
    const char wake = 0;
    while (::write(wake_[1], &wake, 1) < 0 && errno == EINTR) {
    }
    thread_.join();
    close(wake_[0]);
    close(wake_[1]);
}

bool InputReader::waitForInput() {
    std::array<pollfd, 2> ready{{{input_, POLLIN, 0}, {wake_[0], POLLIN, 0}}};
    while (poll(ready.data(), ready.size(), -1) < 0) {
        if (errno != EINTR) return false;
    }
    // The wake pipe wins over input that is ready too.
    return ready[1].revents == 0;
}

void InputReader::run() {
    LineSplitter splitter;
    std::vector<char> chunk(1 << 16);
    while (waitForInput()) {
        const ssize_t n = ::read(input_, chunk.data(), chunk.size());
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) break;
        queue_.push(splitter.feed({chunk.data(), static_cast<std::size_t>(n)}));
    }
    if (auto last = splitter.finish()) queue_.push({std::move(*last)});
    queue_.close();
}

}  // namespace tarnwick::brain
