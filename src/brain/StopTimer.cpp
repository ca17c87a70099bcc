/*
 * Waits on a thread of its own, which the jthread's destructor cancels and joins, so the flag is
 * not written after destruction.
 */
#include "brain/StopTimer.h"

namespace tarnwick::brain {

StopTimer::StopTimer(std::atomic<bool>& stop, std::chrono::steady_clock::time_point when)
    : thread_([this, &stop, when](std::stop_token cancel) {
          std::unique_lock lock(mutex_);
          // The predicate is always false, so a spurious wake-up does not end the wait.
          cancelled_.wait_until(lock, cancel, when, [] { return false; });
          if (!cancel.stop_requested()) stop = true;
      }) {}

}  // namespace tarnwick::brain
