/*
 * Passes lines from a reading thread to an answering one under one mutex and condition variable.
 * push looks for stop requests and END before it queues a line, so the stop flag rises while that
 * line still waits for its pop. arm recomputes the flag for the line just popped, so it belongs
 * between pop and the answer.
 */
#include "brain/CommandQueue.h"

#include <algorithm>

#include "brain/ProtocolFields.h"

namespace tarnwick::brain {

bool CommandQueue::isStopRequest(const InputLine& line) {
    return !line.overlong && trim(line.text) == "YXSTOP";
}

bool CommandQueue::isEnd(const InputLine& line) {
    return !line.overlong && trim(line.text) == "END";
}

std::size_t CommandQueue::heldSize(const InputLine& line) {
    return sizeof line + line.text.size();
}

void CommandQueue::push(std::vector<InputLine> lines) {
    std::unique_lock lock(mutex_);
    // The bound is tested before the new lines are counted: one push may overshoot it, but a large
    // batch never waits for room it cannot get.
    changed_.wait(lock, [this] { return heldBytes_ < heldBytesLimit || shut_; });
    if (shut_) return;
    for (auto& line : lines) {
        if (isStopRequest(line) || isEnd(line)) stop_ = true;
        if (isEnd(line)) ++endsSeen_;
        heldBytes_ += heldSize(line);
        lines_.push_back(std::move(line));
    }
    changed_.notify_all();
}

void CommandQueue::close() {
    const std::lock_guard lock(mutex_);
    closed_ = true;
    changed_.notify_all();
}

void CommandQueue::shut() {
    const std::lock_guard lock(mutex_);
    shut_ = true;
    changed_.notify_all();
}

std::optional<InputLine> CommandQueue::pop() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !lines_.empty() || closed_ || shut_; });
    if (lines_.empty() || shut_) return std::nullopt;
    InputLine line = std::move(lines_.front());
    lines_.pop_front();
    heldBytes_ -= heldSize(line);
    changed_.notify_all();
    return line;
}

void CommandQueue::arm() {
    const std::lock_guard lock(mutex_);
    // This also clears a flag left by a stop request already popped. An END already queued is not
    // looked for, so it does not cut short the commands before it.
    stop_ = std::ranges::any_of(lines_, isStopRequest);
    endsAtArm_ = endsSeen_;
}

bool CommandQueue::endArrivedSinceArm() const {
    const std::lock_guard lock(mutex_);
    return endsSeen_ > endsAtArm_;
}

}  // namespace tarnwick::brain
