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

TimeControl::Milliseconds TimeControl::safetyMargin(Milliseconds turnLimit) {
    return Milliseconds{50} + turnLimit / 20;
}

}  // namespace tarnwick::brain
