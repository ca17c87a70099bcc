#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace tarnwick::brain {

// Sets a stop flag when a moment comes, unless the timer is destroyed first.
class StopTimer {
public:
    StopTimer(std::atomic<bool>& stop, std::chrono::steady_clock::time_point when);

private:
    std::mutex mutex_;
    std::condition_variable_any cancelled_;
    std::jthread thread_;  // last: it uses the members above
};

}  // namespace tarnwick::brain
