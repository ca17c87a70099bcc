#pragma once

#include <chrono>
#include <optional>

namespace tarnwick::brain {

// The time limits that the manager gives with INFO, in milliseconds, and the time the brain
// allows itself for a move under them.
class TimeControl {
public:
    using Milliseconds = std::chrono::milliseconds;

    // timeout_turn: the longest a move may take; 0 asks for a move at once.
    void setTurnLimit(int ms) { turnLimit_ = Milliseconds{ms}; }
    // timeout_match: the time for the whole match; 0 means no limit.
    void setMatchLimit(int ms) { matchLimit_ = Milliseconds{ms}; }
    // time_left: what is left of the match time.
    void setTimeLeft(int ms) { timeLeft_ = Milliseconds{ms}; }

    // The time to think about the next move, the safety margin taken off; none without limits.
    std::optional<Milliseconds> allowance() const;

    // What a move under a turn limit keeps in hand for starting, stopping and writing the
    // answer, and for the manager to read it, on a loaded machine.
    static Milliseconds safetyMargin(Milliseconds turnLimit);

    // A move may take this share of the match time left: the rest stays for the moves after it.
    static constexpr int movesToPlanFor = 20;

private:
    std::optional<Milliseconds> turnLimit_;
    std::optional<Milliseconds> matchLimit_;
    std::optional<Milliseconds> timeLeft_;
};

}  // namespace tarnwick::brain
