#include "brain/TimeControl.h"

#include <algorithm>

namespace tarnwick::brain {

std::optional<TimeControl::Milliseconds> TimeControl::allowance() const {
    std::optional<Milliseconds> time;
    if (turnLimit_) time = *turnLimit_ - safetyMargin(*turnLimit_);
    // Without a match limit the time left means nothing; managers send it all the same.
    if (timeLeft_ && matchLimit_ != Milliseconds{0}) {
        const Milliseconds share = *timeLeft_ / movesToPlanFor;
        time = time ? std::min(*time, share) : share;
    }
    if (!time) return std::nullopt;
    return std::max(*time, Milliseconds{0});
}

// Measured from the manager's side: on two cores shared by six brains the answer came at most
// 52 ms after the allowance, and a host busier than its cores stalled a search's stop by up
// to 200 ms, rarely. Each depth takes several times as long as the one before, so the tenth
// kept in hand seldom costs a depth.
TimeControl::Milliseconds TimeControl::safetyMargin(Milliseconds turnLimit) {
    return Milliseconds{50} + turnLimit / 10;
}

}  // namespace tarnwick::brain
