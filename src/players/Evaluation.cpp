#include "players/Evaluation.h"

#include <algorithm>
#include <cstdint>

namespace tarnwick {

namespace {

// The rules shared by both players on top of their own base sum s.
Score decide(std::int64_t s, const PatternSummary& p, int stepNum, int depth) {
    const bool blackToMove = stepNum % 2 == 0;
    std::int64_t e = s;
    if (p.whiteFives() > 0) {
        e = s - std::int64_t{p.whiteFives()} * infScore - 5000 - 3125 * p.whiteFours();
    } else if (p.blackFives() > 0) {
        e = s + std::int64_t{p.blackFives()} * infScore + 5000 + 3125 * p.blackFours();
    } else if (depth != 0) {
        e = s;
    } else if (blackToMove && p.blackFours() > 0) {
        e = s + winScore + 5000 + 3125 * p.blackFours();
    } else if (!blackToMove && p.whiteFours() > 0) {
        e = s - winScore - 5000 - 3125 * p.whiteFours();
    }
    // Only a board crowded with fives, which no game reaches, could leave the 32-bit range.
    return static_cast<Score>(std::clamp<std::int64_t>(e, -scoreLimit, scoreLimit));
}

}  // namespace

Score evaluateA(const PatternSummary& summary, int stepNum, int depth) {
    return decide(summary.baseA, summary, stepNum, depth);
}

Score evaluateB(const PatternSummary& summary, int stepNum, int depth) {
    return decide(summary.baseB, summary, stepNum, depth);
}

}  // namespace tarnwick
