#pragma once

#include <atomic>
#include <chrono>

#include "tournament/TournamentObserver.h"

namespace tarnwick::cli {

// Shows a tournament's progress on stderr when stderr is a terminal: a bar, the games done
// out of the total, games per second and the time left. A stop is asked for once the flag is
// set (by the Ctrl-C handler).
class ProgressBar : public TournamentObserver {
public:
    explicit ProgressBar(const std::atomic<bool>& stop);
    ~ProgressBar() override;

    void progressed(long long gamesDone, long long gamesTotal) override;
    // Says once on stderr that the run is stopping.
    bool stopRequested() override;

    // Wipes the bar, so that a message can take its line; the next progress draws it again.
    void clear();

private:
    const std::atomic<bool>& stop_;
    const bool onTerminal_;
    const std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point drawn_{};
    bool shown_ = false;
    bool stopAnnounced_ = false;
};

}  // namespace tarnwick::cli
