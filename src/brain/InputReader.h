#pragma once

#include <array>
#include <thread>

#include "brain/CommandQueue.h"

namespace tarnwick::brain {

// Reads the manager's input on a thread of its own and hands its lines to the queue, so that
// commands arrive while the brain thinks. Reading ends at the end of the input or when the
// reader is destroyed.
class InputReader {
public:
    InputReader(int input, CommandQueue& queue);
    ~InputReader();

    InputReader(const InputReader&) = delete;
    InputReader& operator=(const InputReader&) = delete;

private:
    void run();
    // Waits for input or for the reader's end; false at its end.
    bool waitForInput();

    int input_;
    CommandQueue& queue_;
    std::array<int, 2> wake_{-1, -1};  // a pipe that ends the wait for input
    std::thread thread_;
};

}  // namespace tarnwick::brain
