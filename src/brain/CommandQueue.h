#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "brain/LineSplitter.h"

namespace tarnwick::brain {

// The manager's lines on their way from the thread that reads them to the one that answers
// them. The reader reads on while a search runs, so that a stop request (YXSTOP) or END is seen
// at once: either sets the stop flag that the search watches.
class CommandQueue {
public:
    explicit CommandQueue(std::atomic<bool>& stop) : stop_(stop) {}

    // The lines of one read, all at once; waits while too much input is held unanswered.
    void push(std::vector<InputLine> lines);
    // The end of the input: no more lines come.
    void close();
    // No more waiting on either side: push drops its lines and pop returns nothing.
    void shut();

    // The next line, once it has arrived; nothing at the end of the input.
    std::optional<InputLine> pop();

    // Called before the popped line is answered: the stop flag then tells whether a stop
    // request waits behind that line, and END is watched for from here on.
    void arm();
    // Whether END has arrived since the last arm: the manager no longer wants an answer.
    bool endArrivedSinceArm() const;

private:
    // Bytes held before the reader waits; only a manager that floods the brain reaches it.
    static constexpr std::size_t heldBytesLimit = 64 * maxLineLength;

    static bool isStopRequest(const InputLine& line);
    static bool isEnd(const InputLine& line);
    static std::size_t heldSize(const InputLine& line);

    std::atomic<bool>& stop_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<InputLine> lines_;
    std::size_t heldBytes_ = 0;
    bool closed_ = false;
    bool shut_ = false;
    int endsSeen_ = 0;
    int endsAtArm_ = 0;
};

}  // namespace tarnwick::brain
